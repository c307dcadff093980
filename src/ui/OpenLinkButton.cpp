/*
 * Opens the configured link when its button is clicked.
 */
#include "src/ui/OpenLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"

namespace Brio::ApplicationTools {

void OpenLinkButton::Awake() {
    // A button set by hand is kept; otherwise the one on this object is used, and with neither the
    // component does nothing.
    if (!button) button = gameObject().GetComponent<engine::Button>();
    if (button) button->onClick.AddListener(this, &OpenLinkButton::TryOpenLink);
}

void OpenLinkButton::TryOpenLink() {
    if (urlLink.empty() || urlLink == Placeholder) return;
    engine::Application::Current().OpenURL(urlLink);
}

}  // namespace Brio::ApplicationTools
