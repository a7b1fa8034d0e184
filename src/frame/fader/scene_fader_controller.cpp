/*
 * Guards a fader animation with two flags and blocks pointer input meanwhile. _shown stays true on
 * the way down, so HideImmediately can cut a Hide short, while Show is ignored until the cover is
 * gone.
 */
#include "frame/fader/scene_fader_controller.h"

#include "engine/ui/canvas.h"

using namespace engine;
using namespace Orvik::SceneFader;

void SceneFaderController::Awake() {
    canvasGroup = node.Get<CanvasGroup>();
    fader = androidFader;
}

void SceneFaderController::Show(Callback callback) {
    if (_shown || !IsComplete()) return;
    // Blocked before the fade begins, and freed once a hide has finished.
    canvasGroup->blocksRaycasts = true;
    fader->Show([self = Ref(this), callback = std::move(callback)] {
        if (callback) callback();
        // Set after the callback, so inside it Shown() is still false and a Hide would do nothing.
        self->_shown = true;
    });
}

void SceneFaderController::Hide(Callback callback) {
    if (!_shown || !IsComplete()) return;
    _goingDown = true;
    fader->Hide([self = Ref(this), callback = std::move(callback)] {
        self->canvasGroup->blocksRaycasts = false;
        if (callback) callback();
        self->_shown = self->_goingDown = false;
    });
}

void SceneFaderController::ShowImmediately() {
    if (_shown || !IsComplete()) return;
    fader->ShowImmediately();
    canvasGroup->blocksRaycasts = true;
    _shown = true;
}

void SceneFaderController::HideImmediately() {
    if (!_shown || !IsComplete()) return;
    fader->HideImmediately();
    canvasGroup->blocksRaycasts = false;
    // _goingDown may still be set here by a Hide that this call cuts short.
    _shown = _goingDown = false;
}
