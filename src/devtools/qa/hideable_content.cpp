/*
 * Hides pieces of the interface by switching off a canvas or a node, or by setting a graphic's
 * alpha to 0. Each piece signs in with the QA console at its start and out on destruction.
 */
#include "devtools/qa/hideable_content.h"

#include "devtools/qa/qa_console.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

using namespace engine;

namespace Orvik::DeveloperUtilities {

void QAHideContentBase::Start() {
    QAConsole::RegisterContent(*this);
}

void QAHideContentBase::OnDestroy() {
    QAConsole::UnregisterContent(*this);
}

void QAHideCanvasContent::OnValidate() {
    if (!canvas) canvas = node.Get<Canvas>();
}

void QAHideCanvasContent::ToggleContent() {
    canvas->SetEnabled(!canvas->IsEnabled());
}

void QAHideObjectContent::OnValidate() {
    if (!content) content = node;
}

void QAHideGraphicElementContent::OnValidate() {
    if (!maskableGraphic) maskableGraphic = node.Get<Graphic>();
}

void QAHideGraphicElementContent::Awake() {
    // Kept before the first toggle, since hiding overwrites the alpha with 0.
    defaultAlpha = maskableGraphic->color.a;
}

void QAHideGraphicElementContent::ToggleContent() {
    float& alpha = maskableGraphic->color.a;
    alpha = alpha > 0 ? 0 : defaultAlpha;
}

}  // namespace Orvik::DeveloperUtilities
