/*
 * Animates the tutorial hints: a hand that draws, slides, swipes or taps, and a text that types
 * itself. Each `Play` first calls the base version, which ends the routines of an earlier run and
 * switches the node on, and then starts its own. The drawing hand loops in its own routine, while
 * the others repeat a short step at a fixed period. That period has to match the times used inside
 * the step, or repeats would overlap or leave gaps.
 */
#include "ui/hud/tutorial_items.h"

#include <cmath>
#include <numbers>

#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "frame/helpers/coroutine_template.h"

using namespace engine;
using namespace CoroutineTemplate;

namespace Orvik::UI {

void TutorialItem::Play() {
    StopAllRoutines();
    node.SetActive(true);
}

void Tutorial_DragToMove::Play() {
    TutorialItem::Play();
    StartRoutine(Draw());
}

void Tutorial_DragToMove::Stop() {
    TutorialItem::Stop();
    // The base `Stop` only switches the node off, so the hand's current move is ended here.
    tween::Kill(*hand);
}

Routine Tutorial_DragToMove::Draw() {
    // Otherwise the figure would wander off with every replay.
    if (!_handAtRest) _handAtRest = hand->LocalPosition();
    // Half the distance between the two centres: 100 apart gives 50. They set only the size, as
    // the figure is drawn around the hand's resting place.
    const float c =
        glm::distance(leftInfinityCenter->LocalPosition(), rightInfinityCenter->LocalPosition()) / 2;
    const std::vector<Vec2> points = BernoulliLemniscate::GeneratePoint(Vec2(*_handAtRest), c);
    // One round has 63 points, so a `moveTime` of 6.3 seconds gives each 0.1.
    const float step = moveTime / static_cast<float>(points.size());
    while (node.IsActive()) {
        for (const Vec2& point : points) {
            tween::LocalMove(*hand, Vec3(point, 0), step).SetEase(Ease::Linear);
            co_await Seconds(step);
        }
        co_await NextFrame();
    }
}

void Tutorial_HoldToMove::Play() {
    TutorialItem::Play();
    // The sum of the cycle's five steps and the pause: with 1 second to move, 0.25 to press and an
    // interval of 0.5, a cycle starts every 3 seconds.
    RepeatCoroutine(*this, 2 * moveTime + 2 * pressTime + interval, [this](int /*cycle*/) { PlayCycle(); });
}

void Tutorial_HoldToMove::PlayCycle() {
    constexpr float kPressedScale = 0.8f;
    const Chain head{*this, true}, link{*this, false};
    const auto scale = [this](float value) { hand->node.SetLocalScale(value); };
    // The hand slides by its pivot, from the middle to 0, across to 1 and back to the middle. The
    // crossing is twice as long as the other two parts and gets twice the time.
    const auto slide = [&](float time, float from, float to) {
        const auto setPivot = [this](float x) { hand->SetPivot({x, 0.5f}); };
        return LerpCoroutine(link, time, from, to, setPivot, {}, {.curve = EaseInOutCurve()});
    };
    LerpCoroutine(head, pressTime, 1.0f, kPressedScale, scale)
        .Then(slide(moveTime / 2, 0.5f, 0))
        .Then(slide(moveTime, 0, 1))
        .Then(slide(moveTime / 2, 1, 0.5f))
        .Then(LerpCoroutine(link, pressTime, kPressedScale, 1.0f, scale));
}

void Tutorial_Swipe::Play() {
    TutorialItem::Play();
    RepeatCoroutine(*this, moveTime, [this](int /*cycle*/) { PlayCycle(); });
}

void Tutorial_Swipe::PlayCycle() {
    const auto fadeTowards = [this](float pivot, bool head) {
        const auto pose = [this, pivot](float k) {
            // Halfway through the first fade the pivot is at 0.25 and the alpha at 0.5. The second
            // fade starts again from the middle at full opacity.
            hand->rect.SetPivot({glm::mix(0.5f, pivot, k), 0.5f});
            hand->color.a = 1 - k;
        };
        return LerpCoroutine(Chain{*this, head}, moveTime / 2, pose, {}, {.curve = EaseInOutCurve()});
    };
    fadeTowards(0, true).Then(fadeTowards(1, false));
}

void Tutorial_TapToPlay::Play() {
    TutorialItem::Play();
    // An interrupted run may have left the circle partly lit.
    circle->color = {1, 1, 1, 0};
    RepeatCoroutine(*this, 2 * moveTime + interval, [this](int /*cycle*/) { PlayCycle(); });
}

void Tutorial_TapToPlay::PlayCycle() {
    constexpr float kPressedScale = 0.9f;
    constexpr float kContact = 0.35f;  // the last part of the way down, in which the circle lights up
    Settings thereAndBack{.pingPong = true, .curve = EaseInOutCurve()};
    const auto scale = [this](float value) { hand->node.SetLocalScale(value); };
    LerpCoroutine(*this, moveTime, 1.0f, kPressedScale, scale, {}, thereAndBack);
    // With a `moveTime` of 1, the circle waits 0.65 seconds and brightens for 0.35, so it is
    // brightest just as the hand is pressed furthest.
    thereAndBack.delay = (1 - kContact) * moveTime;
    ChangeAlpha(*this, kContact * moveTime, circle, 1, {}, thereAndBack);
}

void Tutorial_TypeText::Play() {
    TutorialItem::Play();
    // What an interrupted run had not yet typed is still part of the text.
    _untyped.insert(0, std::exchange(text->text, {}));
    // Counts characters and not bytes, so that one made of several bytes takes a single step.
    const auto count = static_cast<int>(std::ranges::count_if(_untyped, StartsCharacter));
    // In `FullTime` mode 8 characters in 2 seconds get 0.25 each; otherwise `time` is already the
    // time for one. The lower bound avoids dividing by zero for an empty text.
    const float interval =
        timeType == TimeType::FullTime ? time / static_cast<float>(std::max(count, 1)) : time;
    RepeatCoroutine(*this, count, interval, [this](int /*index*/) {
        // The search skips the first byte, which begins the character being typed, and so finds
        // where the next one begins. There is one repeat for each character, so something is left
        // to type each time.
        const auto next = std::find_if(_untyped.begin() + 1, _untyped.end(), StartsCharacter);
        text->text.append(_untyped.begin(), next);
        _untyped.erase(_untyped.begin(), next);
    });
}

std::vector<Vec2> BernoulliLemniscate::GeneratePoint(Vec2 center, float c) {
    // The half-width of the figure: foci 50 from the centre put its tips about 70.7 away.
    const float a = c * std::numbers::sqrt2_v<float>;
    std::vector<Vec2> points;
    // The last angle is about 6.2, just short of a full turn of 6.283, so a replay does not begin
    // with the same point twice.
    for (float t = 0; t < maxRotateAngle; t += accuracy) {
        const float sine = std::sin(t);
        points.push_back(center + a * std::cos(t) / (1 + sine * sine) * Vec2(1, sine));
    }
    return points;
}

}  // namespace Orvik::UI
