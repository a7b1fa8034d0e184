/*
 * Assembles the win, lose and revive screens from shared pieces. AddWin and AddLose start from
 * AddScreen, then add a card with a picture and a main button. WithScore and WithOffer extend such
 * a screen and return it, so that calls can be nested. Parts passed through PopIn are listed in
 * the screen's panels, in the order in which they were added. The templates fill in fields by
 * name, so a screen type must have the fields that its builders use.
 */
#include "content/menu/end_screens.h"

#include "content/menu/card.h"
#include "frame/data/data_controllers.h"
#include "ui/effects/coins_animator.h"
#include "ui/effects/decorations.h"
#include "ui/screens/revive_timer_ui.h"

using namespace engine;
using namespace Orvik::UI;
using namespace content::palette;
using content::sprites::Icon;

namespace content {
namespace {

// From the middle of the screen.
const Place kCardPlace = Centered({780, 720}, {0, 110});
// The card reaches from 470 down to -250 and this button from -320 to -500, which leaves a gap of
// 70. The decline button follows from -540 to -660.
const Place kMainButtonPlace = Centered({600, 180}, {0, -410});
const Place kDeclinePlace = Centered({420, 120}, {0, -600});
// Lies over the lower part of the card. Measured from the card's middle, it covers -165 to -295. A
// picture 320 high at kRaised ends at -85 and clears it, but at kLevel it would end at -185 and
// overlap.
const Place kScorePlace = Centered({460, 130}, {0, -120});
// From the middle of the card: with something below the picture, and without.
constexpr float kRaised = 75, kLevel = -25;

// Returns the same node so that a part can be registered in the middle of an expression. A part
// that skips this call gets no entry in the panels.
Node& PopIn(BaseEndScreenUI& screen, Node& panel) {
    screen.panels.push_back({.elementTransform = panel,
                             .appearElementTime = 0.35f,
                             .appearElementDelay = 0.15f,
                             .appearElementEase = Ease::OutBack});
    return panel;
}

template <class Screen>
Screen& AddScreen(Node& canvas, std::string name, Color backdrop) {
    // The screen component sits on the root and what the player sees goes under `content`. Hiding
    // the content therefore leaves the component's own node active.
    Node& root = AddRect(canvas, std::move(name));
    root.Add<CanvasGroup>();
    auto& screen = root.Add<Screen>();
    screen.hideOnInit = true;
    screen.content = AddBlocker(root, "Content", backdrop).node;
    return screen;
}

Button& AddMainButton(BaseEndScreenUI& screen, const std::string& name, Color color, std::string text) {
    Button& button = AddTextButton(*screen.content, name, kMainButtonPlace, color, std::move(text), 80);
    PopIn(screen, button.node);
    return button;
}

// The order of the calls matters, as later images are drawn over earlier ones: the glow, then the
// turning rays, then the picture. `height` is measured from the middle of the card.
void AddPicture(Node& card, float height, Icon icon, Color glow) {
    const Vec2 at(0, height);
    AddImage(card, "Glow", Centered(Vec2(480), at), sprites::Glow(), Faded(glow, 0.7f));
    AddImage(card, "Rays", Centered(Vec2(540), at), sprites::Rays(), glow)
        .node.Add<UIRoation>()
        .rotationSpeed = -20;
    AddImage(card, "Picture", Centered(Vec2(320), at), sprites::Of(icon));
}

template <class Screen>
Screen& AddWin(Node& canvas, float pictureHeight) {
    auto& screen = AddScreen<Screen>(canvas, "Win screen", Faded(kInk, 0.4f));
    Node& card = PopIn(screen, AddCard(*screen.content, kCardPlace, "Level Complete!", kEmber));
    AddPicture(card, pictureHeight, Icon::Locomotive, kGold);
    screen.continueButton = AddMainButton(screen, "Continue", kGreen, "Continue");
    return screen;
}

template <class Screen>
Screen& AddLose(Node& canvas, float pictureHeight, std::string title, std::string buttonText) {
    auto& screen = AddScreen<Screen>(canvas, "Lose screen", Faded(kNight, 0.65f));
    Node& card = PopIn(screen, AddCard(*screen.content, kCardPlace, std::move(title), kBlue));
    AddPicture(card, pictureHeight, Icon::Snowflake, kIce);
    screen.restartButton = AddMainButton(screen, "Restart", kEmber, std::move(buttonText));
    return screen;
}

// Takes the base type of the score widgets, so that AddBonusScore can pass its own kind. The row
// belongs to `parent`, while the widget may sit on another node.
Node& AddScoreRow(UILevelScore& score, Node& parent, const Place& place) {
    Node& row = AddImage(parent, "Score", place, sprites::Panel(65), kInk).node;
    // The coin is 170 high in a row of 130, so it sticks out by 20 above and below.
    score.scoreImage =
        AddImage(row, "Coin", At(anchor::kLeft, {50, 0}, Vec2(170)), sprites::Of(Icon::Coin)).node;
    score.scoreText = AddText(row, "Score text", At(anchor::kLeft, {275, 0}, {260, 110}), "0", 92, kGold);
    score.scoreTextFormat = "F0";
    return row;
}

// The widget sits on the screen's own node, so it still pays if the player leaves before it has counted.
template <class Screen>
Screen& WithScore(Screen& screen) {
    screen.score = screen.node.template Add<UILevelScore>();
    screen.scoreAnimationDelay = 0.7f;
    PopIn(screen, AddScoreRow(*screen.score, *screen.content, kScorePlace));
    return screen;
}

template <class Screen>
Screen& WithOffer(Screen& screen, const std::string& text) {
    // Takes the same place as the Continue or Restart button that the screen already has, so the
    // two must not be shown together.
    screen.rewardButton = AddMainButton(screen, "Reward", kViolet, text);
    Node& button = screen.rewardButton->node;
    // Relies on AddTextButton naming its text node "Label". The text is narrowed and moved right
    // to begin 180 from the button's left edge, about where the video icon ends at 190.
    SetPlace(*button.Find("Label"), Centered({380, 130}, {70, 5}));
    AddImage(button, "Video", At(anchor::kLeft, {125, 5}, Vec2(130)), sprites::Of(Icon::Video));
    screen.noThanksButton =
        AddTextButton(*screen.content, "No thanks", kDeclinePlace, kSlate, "No, thanks", 52);
    return screen;
}

}  // namespace

WinUI& AddWinScreen(Node& canvas) {
    return AddWin<WinUI>(canvas, kLevel);
}

GetRewardWinUI& AddRewardWinScreen(Node& canvas) {
    return WithScore(AddWin<GetRewardWinUI>(canvas, kRaised));
}

GetX3RewardWinUI& AddX3RewardWinScreen(Node& canvas) {
    return WithOffer(WithScore(AddWin<GetX3RewardWinUI>(canvas, kRaised)), "Get x3");
}

LoseUI& AddLoseScreen(Node& canvas) {
    return AddLose<LoseUI>(canvas, kLevel, "Frozen!", "Restart");
}

GetX3RewardLoseUI& AddX3RewardLoseScreen(Node& canvas) {
    return WithOffer(WithScore(AddLose<GetX3RewardLoseUI>(canvas, kRaised, "Frozen!", "Restart")), "Get x3");
}

ReviveLoseUI& AddReviveScreen(Node& canvas) {
    // The raised picture leaves room for the timer, which stands where other screens have their
    // score. This screen gets no score widget.
    auto& screen = AddLose<ReviveLoseUI>(canvas, kRaised, "Keep going?", "Play on");
    auto& timer = PopIn(screen, AddRect(*screen.content, "Timer", kScorePlace)).Add<ReviveTimerUI>();
    timer.timerBar = AddBar(timer.node, "Track", Centered({580, 84}), kEmber);
    timer.timerText = AddLabel(timer.node, "Seconds", Filling(), "", 110);
    screen.reviveTimerUI = timer;
    return WithOffer(screen, "Revive");
}

UILevelScoreBonus& AddBonusScore(Node& parent, const Place& place) {
    auto& score = AddRect(parent, "Bonus score", place).Add<UILevelScoreBonus>();
    AddScoreRow(score, score.node, At(anchor::kTop, {0, -65}, kScorePlace.size));
    const auto addText = [&score](const char* name, float x, float width, const char* text) -> Text& {
        return AddLabel(score.node, name, At(anchor::kTop, {x, -195}, {width, 90}), text, 68);
    };
    addText("Times", -220, 60, "x");
    score.bonusText = addText("Bonus", -115, 150, "0");
    addText("Equals", 0, 60, "=");
    score.totalText = addText("Total", 145, 220, "0");
    return score;
}

}  // namespace content
