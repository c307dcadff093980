#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Brio::ApplicationTools {

// A button that opens a web link.
class OpenLinkButton : public engine::Component {
public:
    static constexpr const char* Placeholder = "INSERT LINK HERE";
    std::string urlLink = Placeholder;
    engine::Ref<engine::Button> button;

    // Opens nothing for an empty or placeholder link.
    void TryOpenLink();

protected:
    void Awake() override;
};

}  // namespace Brio::ApplicationTools
