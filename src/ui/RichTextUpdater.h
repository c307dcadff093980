#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "src/ui/RichText.h"

namespace Brio::UI::RichText {

// Wraps its strings through every RichText of its object once, at start, then formats its text
// ("{0} and {1}") with them.
class RichTextUpdater : public engine::Component {
public:
    std::vector<std::string> stringsToBeEdited;
    engine::Ref<engine::Text> text;
    std::vector<engine::Ref<RichText>> richTexts;

    // The editor's refresh: every RichText of this object in component order, and this object's text.
    void OnValidate();

    void Start() override;
};

}  // namespace Brio::UI::RichText
