/*
 * Works the developer tools as a tester would, with taps, holds and typed text, and checks what
 * they do to the game, its scenes and the files on disk. Both scenes come from BuildMarkedLevel,
 * which supplies the light, effects and marked interface that the tools act on. Open shows the
 * tools and taps one of them, and Jump types a level number into the console and presses its
 * button. A jump only begins the loading, so a test calls WaitForLevel before it looks at the new
 * level, or acts earlier on purpose to disturb the change.
 */
#include <gmock/gmock.h>

#include "content/mesh_builder.h"
#include "content/widgets.h"
#include "devtools/panel/access_panel.h"
#include "devtools/panel/debug_console.h"
#include "devtools/panel/developer_panel.h"
#include "devtools/performance/perfomance_tester.h"
#include "devtools/qa/hideable_content.h"
#include "devtools/qa/qa_console.h"
#include "devtools/qa/scene_cheats_helper.h"
#include "engine/injection/installer.h"
#include "engine/machine/screen.h"
#include "engine/render/environment.h"
#include "engine/time/time.h"
#include "frame/boot/loaders.h"
#include "frame/data/data_controllers.h"
#include "support/game_test.h"
#include "ui/hud/level_ui.h"
#include "ui/menu_ui.h"
#include "ui/screens/lose_ui.h"
#include "ui/screens/win_ui.h"

using namespace engine;
using namespace Orvik::DeveloperUtilities;

namespace {

// A level's states without its train.
class StatesInstaller : public Installer {
    void InstallBindings(Container& container) override {
        container.Bind<Orvik::StateMachine::GameplayStatesFactory>();
        container.Bind<Orvik::StateMachine::GameplayStateMachine>();
        container.Bind<GameplayLoader>();
    }
};

void BuildMarkedLevel(Node& root) {
    root.Add<StatesInstaller>();
    root.Add<SceneCheatsHelper>();
    GetEnvironment().skybox = content::MakeMaterial(Shader::Sky);
    Node& sun = root.AddChild("Sun");
    sun.Add<Light>().shadows = Shadows::Hard;
    sun.Add<PerfomanceDirectionalLight>();
    Node& volume = root.AddChild("Volume");
    // The first effect gets a button labelled plain "Bloom", without the suffix. The second, with
    // false as its last value, gets no button.
    volume.Add<PostProcessVolume>().profile = {{PostEffect::Kind::Bloom, "Bloom(Clone)"},
                                               {PostEffect::Kind::Vignette, "Vignette", 0.5f, false}};
    volume.Add<PerfomancePPVolume>();

    Node& hud = content::AddScreenCanvas(root, "Marked canvas", content::CanvasOrder::Level).node;
    hud.Add<QAHideCanvasContent>();
    content::AddRect(hud, "Marked object").Add<QAHideObjectContent>();
    // An alpha other than 1 shows whether the mark restores the image's own value.
    content::AddImage(hud, "Marked image", {}, nullptr, {1, 0, 0, 0.6f})
        .node.Add<QAHideGraphicElementContent>();
}

class DeveloperTools : public GameTest {
protected:
    // Two scenes serve all level numbers: level 12 turns up as "Second" below.
    DeveloperTools() { Boot({{"First", BuildMarkedLevel}, {"Second", BuildMarkedLevel}}); }

    static DeveloperPanel& Panel() { return Resolve<DeveloperPanel>(); }
    static QAConsole& Console() { return Resolve<QAConsole>(); }
    static PerfomanceTester& Tester() { return Resolve<PerfomanceTester>(); }

    // The tap is on a toggle, so this must not be called for a tool that is already open.
    void Open(BaseDeveloperTool& tool) {
        Panel().ShowTools();
        Tap(tool.toggleConsole->node);
    }

    void TypeInto(TextInput& input, const std::string& text) {
        Tap(input.node);
        // Deletes the old text first, with one backspace for each of its bytes.
        Input::Type(std::string(input.GetText().size(), '\b') + text);
        Step();
    }

    void Jump(const std::string& text) {
        if (!Console().IsOpened()) Open(Console());
        TypeInto(*Console().levelInputField, text);
        Tap(Console().loadLevelButton->node);
    }

    // Presses one of the tester's buttons, and tells whether it is green afterwards.
    bool Switch(const std::string& label) {
        const Node& button = *Ref(Tester().node.Find(label));
        Tap(button);
        return button.Get<Image>()->color == Color(0, 1, 0, 1);
    }
};

TEST_F(DeveloperTools, TheOpenerNeedsOpenSettingsAndFiveSeconds) {
    const Vec2 opener = Named("Version").Get<RectTransform>()->WorldRect().Center();
    // The second after the release lets the panel react before it is looked at, and keeps one hold
    // apart from the next.
    const auto holdOpens = [&](double seconds) {
        Input::Press(0, opener);
        RunFor(seconds);
        Input::Release(0, opener);
        RunFor(1);
        return Panel().accessPanel->content->IsActive();
    };
    // Long enough, but the settings are still closed.
    EXPECT_FALSE(holdOpens(6));
    Tap(Named("Settings button"));
    EXPECT_FALSE(holdOpens(4.9));
    EXPECT_TRUE(holdOpens(5.1));
    // Holding the opener over the open settings must not flip the vibration switch as well.
    EXPECT_TRUE(OnDisk().Settings.VibrationEnabled);
}

TEST_F(DeveloperTools, TheEndScreensThatTheCheatsShowDoNotOutlastAJump) {
    const MenuUI& menu = Resolve<MenuUI>();
    const auto shown = [&] {
        return std::pair(menu.winUI->content->IsActive(), menu.loseUI->content->IsActive());
    };
    Open(Console());
    Tap(Console().loseLevelButton->node);
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_EQ(CountLogged("Analytics - CompleteLevel"), 0);
    // Winning after losing leaves both screens up, and only the win is logged as a completed
    // level.
    Tap(Console().winLevelButton->node);
    EXPECT_EQ(shown(), std::pair(true, true));
    EXPECT_EQ(CountLogged("Analytics - CompleteLevel:1"), 1);

    Jump("2");
    // Waits until the jump has put the win screen away, so that the loss below falls in the middle
    // of the change and its screen has to be cleared as well.
    ASSERT_TRUE(RunUntil([&] { return !shown().first; }));
    Console().LoseLevel();
    WaitForLevel();
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_TRUE(menu.levelUI->node.IsActive());
}

TEST_F(DeveloperTools, OnlyTheExactCodeShowsTheToolsAndClosingHidesThem) {
    AccessPanel& access = *Panel().accessPanel;
    const std::string code = AccessPanel::PASSWORD;
    Panel().TogglePanel();
    // Nothing, a space in front, a character too many and one too few: the input is neither
    // trimmed nor matched in part.
    for (const std::string& wrong : {std::string(), " " + code, code + "0", code.substr(1)}) {
        TypeInto(*access.passwordInputField, wrong);
        Tap(access.loginButton->node);
        EXPECT_TRUE(access.content->IsActive());
        EXPECT_FALSE(Console().canvas->IsEnabled());
    }
    TypeInto(*access.passwordInputField, code);
    Tap(access.loginButton->node);
    EXPECT_FALSE(access.content->IsActive());
    for (const auto& tool : Panel().developerTools) EXPECT_TRUE(tool->canvas->IsEnabled());

    // Starts the count afresh. Of the three actions that follow, two are taps and vibrate, while
    // the direct call of TogglePanel doesn't.
    machine.vibrations = {};
    Tap(Console().toggleConsole->node);
    Panel().TogglePanel();
    Tap(access.closeButton->node);
    EXPECT_EQ(machine.vibrations.Items().size(), 2U);
    for (const auto& tool : Panel().developerTools) EXPECT_FALSE(tool->canvas->IsEnabled());
    // Closing switches the canvases off but leaves the console's own state open.
    EXPECT_TRUE(Console().IsOpened());
}

TEST_F(DeveloperTools, OnlyALevelNumberJumps) {
    // Covers empty text, trailing letters, numbers below 1, a double sign, two numbers and
    // 2147483648, which is one more than an int holds. A refused text leaves the console open, so
    // the next Jump types straight into it.
    for (const char* text : {"", "7a", "0", "-2", "+-2", "1 2", "2147483648"}) {
        Jump(text);
        EXPECT_TRUE(Console().IsOpened()) << text;
        EXPECT_FALSE(Resolve<GameProgressController>().IsLoading()) << text;
    }
    // Spaces round the number and a single plus sign are accepted.
    Jump(" +12 ");
    EXPECT_FALSE(Console().content->IsActive());
    WaitForLevel();
    EXPECT_EQ(Resolve<GameProgressController>().CurrentLevel(), 12);

    Open(Console());
    EXPECT_EQ(Console().levelNameText->text, "SCENE NAME: Second");
    EXPECT_EQ(Console().levelNumberText->text, "SCENE NUMBER IN BUILD: 2");
}

TEST_F(DeveloperTools, AJumpToAnotherLevelLeavesTheOldMapBehindButNotTheCoins) {
    // Leaves the traces of a level in progress: the flag, one saved tile and one building.
    const auto playOn = [] {
        Resolve<GameProgressController>().SetLevelGeneratedFirstTime(true);
        Resolve<GameTilesController>().SetTiles({{"(0, 0, 0)", {"(0, 0, 0)", GridObjectType::Road}}});
        Resolve<GameTilesController>().Save();
        Resolve<GameBuildingsController>().SetBuildings({{"Hut", 1}});
    };
    // Reads the files and not the controllers, so it shows what a restart would find.
    const auto mapOnDisk = [this] {
        return std::tuple(OnDisk().Progress.LevelGeneratedFirstTime,
                          OnDisk().BuildingsData.buildings->Count(),
                          OnDisk<SaveLoadSystem::TilesSaveData>(kTilesFile).TilesData.tiles->Count());
    };
    playOn();
    Open(Console());
    Tap(Console().addCoinsButton->node);
    // A jump to the level being played keeps its map.
    Jump("1");
    WaitForLevel();
    EXPECT_EQ(mapOnDisk(), std::tuple(true, 1, 1));

    Jump("2");
    // The old level goes on writing after the jump has begun, and none of that may end up in level
    // 2's map.
    playOn();
    WaitForLevel();
    EXPECT_EQ(mapOnDisk(), std::tuple(false, 0, 0));
    EXPECT_EQ(OnDisk().Progress.Level, 2);
    // Coins belong to the player and not to the level, so they survive the jump that empties the
    // map.
    EXPECT_EQ(OnDisk().Resources.Coins, 1100);

    Open(Console());
    Tap(Console().removeCoinsButton->node);
    EXPECT_EQ(OnDisk().Resources.Coins, 0);
}

TEST_F(DeveloperTools, EachMarkFlipsItsOwnStateAndGoesWithItsLevel) {
    // Looks the nodes up by name on each call, so after a jump it sees those of the new level.
    const auto shown = [] {
        return std::tuple(Named("Marked canvas").Get<Canvas>()->IsEnabled(),
                          Named("Marked object").IsActive(), Named("Marked image").Get<Image>()->color.a);
    };
    Open(Console());
    Tap(Console().toggleMenuUIButton->node);
    EXPECT_EQ(shown(), std::tuple(false, false, 0));
    EXPECT_EQ(Console().toggleMenuUIText->text, "Show UI");
    Tap(Console().toggleMenuUIButton->node);
    // Back to 0.6 and not to 1, so the alpha was remembered.
    EXPECT_EQ(shown(), std::tuple(true, true, 0.6f));

    Tap(Console().toggleMenuUIButton->node);
    Jump("2");
    WaitForLevel();
    EXPECT_EQ(shown(), std::tuple(true, true, 0.6f));
    // One toggle hides the new level's marks, so the hidden state of the old level wasn't carried
    // over. Otherwise this press would have shown them.
    Console().ToggleMenuUI();
    EXPECT_EQ(shown(), std::tuple(false, false, 0));
}

TEST_F(DeveloperTools, TheFrameRateIsTruncatedAndZeroWhileTimeStands) {
    Open(Console());
    Tap(Console().showFPSButton->node);
    // A reference, so the checks below read the label as it is by then.
    const std::string& label = Console().FPSCounter->Get<Text>()->text;
    // Sixty steps of 0.0169 s last 1.014 s, and 1 / 0.0169 = 59.17 is shown as 59.
    for (int i = 0; i < 60; ++i) GetEngine().Step(0.0169);
    EXPECT_EQ(label, "59 FPS");
    // With no time passing, a rate worked out as 1 / time would divide by zero.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(label, "0 FPS");
}

TEST_F(DeveloperTools, TheTestersButtonsSwitchTheirFeaturesAtAnyQualityLevel) {
    // Level 0 has post-processing off, the harder start for buttons that must still switch their
    // effects on.
    Quality::SetLevel(0, false);
    Open(Tester());
    EXPECT_FALSE(Quality::Current().postProcessing) << "opening it changes nothing";
    EXPECT_EQ(Tester().node.Find("Vignette"), nullptr);
    // For each button the first press switches off and the second on.
    for (const char* label : {"Bloom", "Post Processing"}) {
        EXPECT_FALSE(Switch(label));
        EXPECT_EQ(PostProcessVolume::IntensityOf(PostEffect::Kind::Bloom), 0) << label;
        EXPECT_TRUE(Switch(label));
        EXPECT_GT(PostProcessVolume::IntensityOf(PostEffect::Kind::Bloom), 0) << label;
    }

    EXPECT_FALSE(Switch("Shadows"));
    EXPECT_EQ(Light::Main()->shadows, Shadows::None);
    // The quality level's limit has to follow the light, or the two would disagree about shadows.
    EXPECT_EQ(Quality::Current().bestShadows, Shadows::None);
    EXPECT_TRUE(Switch("Shadows"));
    // Soft, although the level's sun began with hard shadows.
    EXPECT_EQ(Light::Main()->shadows, Shadows::Soft);
    // The tester's choice must outlast a change of quality level.
    Quality::SetLevel(1, false);
    EXPECT_EQ(Quality::Current().bestShadows, Shadows::Soft);

    const MaterialPtr sky = GetEnvironment().skybox;
    EXPECT_FALSE(Switch("Skybox"));
    EXPECT_EQ(GetEnvironment().skybox, nullptr);
    // Closes and reopens the tester while the sky is off, which must not lose the material set
    // aside for the next press.
    Tester().TogglePanel();
    Tester().TogglePanel();
    EXPECT_TRUE(Switch("Skybox"));
    EXPECT_EQ(GetEnvironment().skybox, sky);
}

TEST_F(DeveloperTools, TheTestersSlidersScaleThePicture) {
    Open(Tester());
    const auto sliders = Tester().node.GetAllInChildren<PerfomanceTesterSlider>();
    EXPECT_EQ(sliders.at(1)->_header->text, "DPI: 1.0");
    sliders.at(0)->_slider->SetValue(0.5f);
    EXPECT_EQ(sliders.at(0)->_header->text, "Resolution: 0.5");
    EXPECT_EQ(Screen::RenderSize(), Vector2Int(540, 960));
    sliders.at(1)->_slider->SetValue(0.5f);
    // The two scales multiply: 1080 x 0.5 x 0.5 = 270 and 1920 x 0.5 x 0.5 = 480.
    EXPECT_EQ(Screen::RenderSize(), Vector2Int(270, 480));
}

TEST_F(DeveloperTools, ALevelsButtonsGoWithIt) {
    Jump("2");
    WaitForLevel();
    Open(Tester());
    // Both levels are built alike, so buttons left over from the first would add to the four:
    // Skybox, Shadows, Post Processing and Bloom.
    EXPECT_EQ(Tester().node.GetAllInChildren<PerfomanceTesterButton>(true).size(), 4u);
    EXPECT_FALSE(Switch("Shadows"));
}

TEST_F(DeveloperTools, TheDebugConsoleShowsTheEndOfTheLogAndScrollsBack) {
    for (int i = 0; i < 1000; ++i) Log::Info("Line " + std::to_string(i));
    Open(*Panel().developerTools.back());
    const DebugConsole& console = *Scenes::Find<DebugConsole>();
    const Text& lastRow = *console.rows.back();
    EXPECT_EQ(lastRow.text, "Line 999");
    // The é takes two bytes and would begin on the row's last one. It moves to the next row whole
    // instead of being cut in half, and the colour tags count for nothing but the row's colour.
    Log::Info("<color=red>" + std::string(console.charactersPerRow - 1, 'x') + "é!</color>");
    EXPECT_EQ(lastRow.text, "é!");
    EXPECT_EQ(lastRow.color, console.errorColor);

    const Vec2 start = lastRow.rect.WorldRect().Center();
    Input::Press(0, start);
    // Drags much further than the log is long, so the scrolling has to stop at the oldest row that
    // is kept.
    Input::Move(0, start - Vec2(0, 1e6f));
    Step();
    EXPECT_EQ(console.rows.front()->text, "Line 502");
}

}  // namespace
