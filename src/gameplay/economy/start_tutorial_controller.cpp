/*
 * Leads the player through three stages. Init ends the tutorial at once if the saved progress has
 * it completed, and otherwise shows the first hint. From then on, input and upgrade events only
 * set a fill direction or a flag, and Update acts on them: it moves the hold bar, goes to the next
 * stage or ends. The events raised on the way tell listeners such as the upgrade panel which stage
 * has begun.
 */
#include "gameplay/economy/start_tutorial_controller.h"

#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "frame/data/game_progress_controller.h"
#include "frame/helpers/event_channels.h"
#include "frame/input/input_system.h"

using namespace engine;

void StartTutorialController::Construct(InputSystem& inputSystem,
                                        GameProgressController& gameProgressController) {
    _inputSystem = inputSystem;
    _gameProgressController = gameProgressController;
}

void StartTutorialController::Init() {
    if (_gameProgressController->TutorialCompleted()) return End();
    // The starting padding counts as a whole bar: from 945, one percent is 9.45, and a _fillSpeed
    // of 20 would fill the bar in 5 seconds.
    _rectMaskPercent = _holdBarMask->padding.right / 100;
    _gameProgressController->SetTutorialCompleted(true);
    Hint().SetActive(true);
    OnTutorialStageOneStart.Raise();
}

void StartTutorialController::OnEnable() {
    _inputSystem->OnTouch.Add(this, &StartTutorialController::IncreaseFill);
    _inputSystem->OnRelease.Add(this, &StartTutorialController::DecreaseFill);
    _upgradeAddEvent->AddEventListener(this, &StartTutorialController::EndStageTwo);
    _upgradeMergeEvent->AddEventListener(this, &StartTutorialController::EndStageThree);
}

void StartTutorialController::OnDisable() {
    _inputSystem->OnTouch.Remove(this, &StartTutorialController::IncreaseFill);
    _inputSystem->OnRelease.Remove(this, &StartTutorialController::DecreaseFill);
    _upgradeAddEvent->RemoveEventListener(this, &StartTutorialController::EndStageTwo);
    _upgradeMergeEvent->RemoveEventListener(this, &StartTutorialController::EndStageThree);
}

// Purchases are noticed here and not at once, so that the panel's own refresh comes before the next stage.
void StartTutorialController::Update() {
    if (_tutorialStage == Stage::Hold) {
        UpdateHoldBar();
    } else if (_tutorialStage == Stage::BuyCarriage) {
        if (_isStageTwoEnd) GoTo(Stage::Merge, OnTutorialStageThreeStart);
    } else if (_isStageThreeEnd) {
        End();
    }
}

void StartTutorialController::UpdateHoldBar() {
    RectMask::Padding& padding = _holdBarMask->padding;
    // The padding shrinks as the bar fills, so 0 means full. Until the first touch _fillAmount is
    // 0 and the bar stands still.
    if (padding.right <= 0) return GoTo(Stage::BuyCarriage, OnTutorialStageTwoStart);
    if (padding.right > kEmptyBarPadding) return;
    padding.right += _fillAmount * _rectMaskPercent * Time::Delta();
    if (padding.right > kEmptyBarPadding) padding = {.right = kEmptyBarPadding};
}

// Hint() follows _tutorialStage, so the old hint must be hidden before the stage changes and the
// new one shown after it.
void StartTutorialController::GoTo(Stage stage, const Event<>& started) {
    _anticlicker->SetActive(true);
    Hint().SetActive(false);
    _tutorialStage = stage;
    Hint().SetActive(true);
    started.Raise();
}

void StartTutorialController::End() {
    _anticlicker->SetActive(false);
    Hint().SetActive(false);
    OnTutorialEnd.Raise();
    node.SetActive(false);
}

void TutorialFingerAnimation::OnEnable() {
    constexpr Vec3 kPress{0, 0, 35};
    _circle->node.SetLocalScale(0);
    // One loop takes 1.5 seconds: a wait of 0.6, a press of 0.4 and a release of 0.5. The two
    // relative turns cancel out, so the finger doesn't drift from loop to loop.
    _fingerAnimationSequence = Sequence(this)
                                   .AppendInterval(0.6f)
                                   .Append(tween::LocalRotate(_finger->node, kPress, 0.4f).SetRelative())
                                   .Join(tween::Scale(_circle->node, 1, 0.25f))
                                   .Append(tween::LocalRotate(_finger->node, -kPress, 0.5f).SetRelative())
                                   .Join(tween::Scale(_circle->node, 0, 0.25f))
                                   .SetLoops(kForever);
}
