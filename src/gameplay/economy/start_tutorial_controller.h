#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "gameplay/fwd.h"

// The first minute of the first level: hold to drive, buy a carriage, merge two. It is shown once, finished
// or not, and hides its own node when it is over.
class StartTutorialController : public engine::Component {
public:
    enum class Stage { Hold, BuyCarriage, Merge };

    // The most that the mask's right padding can be.
    static constexpr float kEmptyBarPadding = 945;

    engine::Ref<engine::Node> _anticlicker;
    std::array<engine::Ref<engine::Node>, 3> _tutorials;  // the hint of each stage
    engine::Ref<engine::RectMask> _holdBarMask;
    float _fillSpeed = 0.1f;  // percent a second
    ChannelPtr _upgradeAddEvent;
    ChannelPtr _upgradeMergeEvent;

    engine::Event<> OnTutorialStageOneStart;
    engine::Event<> OnTutorialStageTwoStart;
    engine::Event<> OnTutorialStageThreeStart;
    // Also at the start of every level that has no tutorial.
    engine::Event<> OnTutorialEnd;

    void Construct(InputSystem& inputSystem, GameProgressController& gameProgressController);
    void Init();

    Stage TutorialStage() const { return _tutorialStage; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void IncreaseFill() { _fillAmount = -std::abs(_fillSpeed); }
    void DecreaseFill() { _fillAmount = std::abs(_fillSpeed); }
    void EndStageTwo() { _isStageTwoEnd = true; }
    void EndStageThree() { _isStageThreeEnd = true; }
    void UpdateHoldBar();
    void GoTo(Stage stage, const engine::Event<>& started);
    void End();
    engine::Node& Hint() const { return *_tutorials[static_cast<std::size_t>(_tutorialStage)]; }

    engine::Ref<InputSystem> _inputSystem;
    engine::Ref<GameProgressController> _gameProgressController;
    Stage _tutorialStage = Stage::Hold;
    float _fillAmount = 0;  // negative while the bar fills
    float _rectMaskPercent = 0;
    bool _isStageTwoEnd = false;
    bool _isStageThreeEnd = false;
};

// A finger that taps again and again.
class TutorialFingerAnimation : public engine::Component {
public:
    engine::Ref<engine::RectTransform> _finger;
    engine::Ref<engine::RectTransform> _circle;

private:
    void OnEnable() override;
    void OnDisable() override { _fingerAnimationSequence.Kill(); }

    engine::Tween _fingerAnimationSequence;
};
