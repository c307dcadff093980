/*
 * Collects the RichText components in OnValidate, then at Start runs the strings through them and
 * fills the text's placeholders.
 */
#include "src/ui/RichTextUpdater.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Brio::UI::RichText {

void RichTextUpdater::OnValidate() {
    richTexts.clear();
    for (RichText* r : gameObject().GetComponents<RichText>()) richTexts.emplace_back(r);
    text = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
}

void RichTextUpdater::Start() {
    // Each step receives the previous step's output, so later components put their tags outside
    // earlier ones.
    for (auto& r : richTexts)
        if (r) stringsToBeEdited = r->GetCodedStrings(stringsToBeEdited);
    if (!text) return;
    std::vector<engine::FormatArg> args(stringsToBeEdited.begin(), stringsToBeEdited.end());
    try {
        // The text is both template and result: its placeholders are replaced, so formatting it
        // again would have none of the original ones to fill.
        text->text = engine::FormatList(text->text, args);
    } catch (const std::invalid_argument& e) {
        // A placeholder past the last string: keep the text as authored.
        engine::Log::Error(name() + ": " + e.what());
    }
}

}  // namespace Brio::UI::RichText
