/*
 * Looks up the kit text for its key, changes its case if asked to and writes it to the Text on the
 * same node. This happens at Start; after a later change of language, UpdateText has to be called
 * again.
 */
#include "services/kit/vantrel_localization_text.h"

#include "engine/core/text.h"
#include "engine/machine/machine.h"
#include "engine/ui/graphics.h"
#include "services/kit/vantrel_localization.h"

using namespace engine;
using VantrelSpace::VantrelLocalization;

void VantrelLocalizationText::UpdateText() {
    std::string text = VantrelLocalization::GetLocalizedText(key);
    if (!textComponent) textComponent = node.Get<Text>();
    if (!textComponent) {
        Log::Error("No Text component attached!!");
        return;
    }
    // The flag describes the latest look-up, so no other may come between. The designer's text
    // still gets the change of case below.
    if (VantrelLocalization::State().keyNotFound) text = textComponent->text;
    if (textTransformation != TextTransformation::AsIs) {
        const bool upper = textTransformation == TextTransformation::ToUpper;
        text =
            ChangeCase(text, upper ? LetterCase::Upper : LetterCase::Lower, GetMachine().Device().language);
    }
    textComponent->text = std::move(text);
}
