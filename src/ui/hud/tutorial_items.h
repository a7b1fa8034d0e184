#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Orvik::UI {

// A hint that repeats a gesture. Its routines end when it is stopped.
class TutorialItem : public engine::Component {
public:
    virtual void Play();
    virtual void Stop() { node.SetActive(false); }

protected:
    TutorialItem() = default;
};

// The hand draws a figure of eight round the two centres.
class Tutorial_DragToMove : public TutorialItem {
public:
    engine::Ref<engine::Node> hand;
    engine::Ref<engine::Node> leftInfinityCenter;
    engine::Ref<engine::Node> rightInfinityCenter;
    float moveTime = 0;

    void Play() override;
    void Stop() override;

private:
    engine::Routine Draw();

    std::optional<engine::Vec3> _handAtRest;
};

// The hand presses, slides to either side and lets go.
class Tutorial_HoldToMove : public TutorialItem {
public:
    engine::Ref<engine::RectTransform> hand;
    float moveTime = 0;
    float pressTime = 0;
    float interval = 0;

    void Play() override;

private:
    void PlayCycle();
};

// The hand fades away to one side, and then to the other.
class Tutorial_Swipe : public TutorialItem {
public:
    engine::Ref<engine::Image> hand;
    float moveTime = 0;

    void Play() override;

private:
    void PlayCycle();
};

// The hand taps, and a circle lights up under it.
class Tutorial_TapToPlay : public TutorialItem {
public:
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::Image> circle;
    float moveTime = 0;
    float interval = 0;

    void Play() override;

private:
    void PlayCycle();
};

// The text appears one character at a time.
class Tutorial_TypeText : public TutorialItem {
public:
    enum class TimeType { TimeForEachChar, FullTime };

    engine::Ref<engine::Text> text;
    float time = 0;
    TimeType timeType = TimeType::TimeForEachChar;

    void Play() override;

private:
    std::string _untyped;
};

struct BernoulliLemniscate {
    static constexpr float accuracy = 0.1f;  // radians from one point to the next
    static constexpr float maxRotateAngle = 6.21f;

    // One figure of eight from its right-hand tip, with the foci `c` from the centre.
    static std::vector<engine::Vec2> GeneratePoint(engine::Vec2 center, float c);
};

}  // namespace Orvik::UI
