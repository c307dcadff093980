/*
 * Builds the cheat window and the cheat menu as object trees, out of a few small helpers for
 * labels, buttons, number fields and tabs. The page builders connect their buttons to methods of
 * the one CheatsWindow component, or hand their widgets to a controller on the row that uses them.
 * The window component is therefore added before its pages, which need its pointer. The menu
 * passes its buttons and the expected corner order to a CheatManager. Both builders are registered
 * by name for other code to instantiate.
 */
#include "app/templates/CheatTemplates.h"

#include "app/templates/UiParts.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/cheats/CheatManager.h"
#include "src/cheats/CheatsCurrencyController.h"
#include "src/cheats/CheatsWindow.h"
#include "src/cheats/MoveToLevelCheat.h"
#include "src/ui/MultipleImageButton.h"

using engine::GameObject;
using engine::Vector2;
using namespace Brio::Cheats;

namespace {

// The parent must already have a RectTransform, because the label copies its size from there. The
// copy is made once, so resizing the parent later leaves the label as it was. The text is no
// raycast target, which leaves taps to the button or field beneath it.
engine::Text* Label(GameObject* parent, const std::string& text, float fontSize = 28) {
    GameObject* go = UiParts::Rect(parent, "Text", {0, 0}, parent->GetComponent<engine::RectTransform>()->sizeDelta);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = engine::Color::Black();
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                           Vector2 size = {260, 70}, engine::Color color = {0.85f, 0.85f, 0.9f, 1}) {
    GameObject* go = UiParts::Rect(parent, name, position, size);
    go->AddComponent<engine::Image>()->color = color;
    auto* button = go->AddComponent<engine::Button>();
    // Empty text creates no label child at all; the corner buttons rely on this.
    if (!text.empty()) Label(go, text);
    return button;
}

// Takes whole numbers of up to ten characters. The label starts empty and becomes the field's
// textComponent, the text that displays what is typed.
engine::InputField* MakeField(GameObject* parent, const std::string& name, Vector2 position) {
    GameObject* go = UiParts::Rect(parent, name, position, {160, 70});
    go->AddComponent<engine::Image>()->color = engine::Color::White();
    auto* field = go->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    field->characterLimit = 10;
    field->textComponent = Label(go, "");
    return field;
}

// A tab header: one child button per look, the Active one highlighted.
std::unique_ptr<CheatsTab> MakeTab(GameObject* bar, GameObject* page, const std::string& title, float x) {
    // The two looks lie at the same place with the same size and title, so switching between them
    // changes only the colour.
    GameObject* header = UiParts::Rect(bar, title + "Tab", {x, 0}, {220, 70});
    auto* states = header->AddComponent<MultipleImageButton>();
    for (ButtonState look : {ButtonState::Active, ButtonState::Inactive}) {
        const bool active = look == ButtonState::Active;
        engine::Button* button = MakeButton(header, ToString(look), title, {0, 0}, {220, 70},
                                            active ? engine::Color{1, 0.6f, 1, 1} : engine::Color{0.7f, 0.7f, 0.7f, 1});
        ImageButtonData data;
        data.state = look;
        data.button = button;
        // Finds the label MakeButton has just added under this button, which works because the
        // title is not empty.
        data.textDisplay = button->gameObject().GetComponentInChildren<engine::Text>();
        states->ButtonsData.push_back(std::move(data));
    }
    auto tab = std::make_unique<CheatsTab>();
    tab->button = states;
    // Ties the header to the page it stands for; the caller moves the finished tab into the
    // window's AllTabs.
    tab->TargetParent = page;
    return tab;
}

// The action is a pointer to a CheatsWindow method, so one helper serves differently named
// commands. The lambda keeps a plain window pointer, which suits buttons built beneath that
// window's own object. The window is also passed as the listener's target.
void Wire(engine::Button* button, CheatsWindow* window, void (CheatsWindow::*action)()) {
    button->onClick.AddPersistentListener(window, [window, action] { (window->*action)(); });
}

GameObject* LevelPage(GameObject* pages, CheatsWindow* window) {
    GameObject* page = UiParts::Rect(pages, "LevelPage", {0, 0}, {600, 700});
    // The buttons are 70 high and step down by 90 (240, 150, 60, -30), which leaves gaps of 20.
    Wire(MakeButton(page, "CompleteLevel", "Complete level", {0, 240}), window, &CheatsWindow::CompleteLevel);
    Wire(MakeButton(page, "RestartLevel", "Restart level", {0, 150}), window, &CheatsWindow::RestarLevel);
    Wire(MakeButton(page, "FailLevel", "Fail level", {0, 60}), window, &CheatsWindow::FailLevel);
    Wire(MakeButton(page, "ResetLevels", "Reset levels", {0, -30}), window, &CheatsWindow::ResetLevels);

    GameObject* row = UiParts::Rect(page, "MoveToLevel", {0, -150}, {560, 80});
    // This command needs a typed number, so its button is not wired to the window; the cheat
    // component gets both the field and the button.
    auto* move = row->AddComponent<MoveToLevelCheat>();
    move->inputField = MakeField(row, "LevelNumber", {-120, 0});
    move->moveToButton = MakeButton(row, "MoveTo", "Go to level", {120, 0}, {240, 70});
    return page;
}

// Uses the same size and position as the level page, since the pages take turns in one area.
GameObject* SpeedPage(GameObject* pages, CheatsWindow* window) {
    GameObject* page = UiParts::Rect(pages, "SpeedPage", {0, 0}, {600, 700});
    Wire(MakeButton(page, "IncreaseSpeed", "Faster", {0, 150}), window, &CheatsWindow::IncreaseGameSpeed);
    Wire(MakeButton(page, "DecreaseSpeed", "Slower", {0, 60}), window, &CheatsWindow::DecreaseGameSpeed);
    Wire(MakeButton(page, "DefaultSpeed", "Normal speed", {0, -30}), window, &CheatsWindow::DefaultGameSpeed);
    return page;
}

GameObject* CurrencyPage(GameObject* pages) {
    using Brio::Economy::Currency;
    GameObject* page = UiParts::Rect(pages, "CurrencyPage", {0, 0}, {600, 700});
    // The rows land at y 240, 140 and 40. At a height of 80, the step of 100 leaves 20 between
    // them. Another currency in the list below would continue at -60.
    float y = 240;
    for (Currency currency : {Currency::Coins, Currency::Magnets, Currency::ExtraSlots}) {
        GameObject* row = UiParts::Rect(page, Brio::Economy::CurrencyName(currency) + "Row", {0, y}, {580, 80});
        y -= 100;
        GameObject* name = UiParts::Rect(row, "Name", {-200, 0}, {180, 70});
        // Left blank here; the controller receives this text as currencyNameText.
        engine::Text* nameText = Label(name, "");
        engine::Button* minus = MakeButton(row, "Minus", "-", {-50, 0}, {70, 70});
        engine::InputField* field = MakeField(row, "Amount", {80, 0});
        engine::Button* plus = MakeButton(row, "Plus", "+", {210, 0}, {70, 70});
        // The row wakes with the window, after its references are set.
        auto* controller = row->AddComponent<CheatsCurrencyController>();
        controller->targetCurrency = currency;
        // Coins use a default amount of 100, the other currencies 1.
        controller->defaultAmount = currency == Currency::Coins ? 100 : 1;
        controller->currencyNameText = nameText;
        // Plus and minus get no listener here: the controller is handed the buttons themselves.
        // Only the end of typing is connected in this function, by the listener below.
        controller->minusButton = minus;
        controller->amountInputField = field;
        controller->plusButton = plus;
        field->onEndEdit.AddPersistentListener(controller,
                                               [controller](std::string text) { controller->UpdateAmount(text); });
    }
    return page;
}

GameObject* MakeCheatsWindow() {
    GameObject* root = UiParts::Rect(nullptr, "CheatsWindow", {0, 0}, {640, 960});
    root->AddComponent<engine::Image>()->color = {1, 1, 1, 0.95f};
    auto* window = root->AddComponent<CheatsWindow>();

    GameObject* bar = UiParts::Rect(root, "Tabs", {0, 400}, {640, 80});
    GameObject* pages = UiParts::Rect(root, "Pages", {0, -40}, {600, 700});
    // The argument builds the page before MakeTab builds its header, so the tab can point at a
    // finished page. The push order is the order of AllTabs, which matches the headers from left
    // to right.
    window->AllTabs.push_back(MakeTab(bar, LevelPage(pages, window), "Level", -220));
    window->AllTabs.push_back(MakeTab(bar, SpeedPage(pages, window), "Speed", 0));
    window->AllTabs.push_back(MakeTab(bar, CurrencyPage(pages), "Currency", 220));

    engine::Button* close = MakeButton(root, "Close", "Close", {0, -430}, {200, 70});
    // Close is connected by its own lambda, not through Wire.
    close->onClick.AddPersistentListener(window, [window] { window->Close(); });
    return root;
}

// As large as the screen, for a root canvas: the corner buttons sit in the screen's corners.
GameObject* MakeCheatMenu() {
    GameObject* root = UiParts::Rect(nullptr, "CheatMenu", {0, 0}, engine::Canvas::ScreenSize());

    // Anchor and pivot get the same value, so the button's corner sits exactly on the matching
    // screen corner. With {1, 0}, for example, its bottom right corner meets the screen's and the
    // button extends inward. The image is fully transparent, but the button keeps its 120 by 120
    // area.
    auto corner = [root](const std::string& name, Vector2 anchor) {
        engine::Button* button = MakeButton(root, name, "", {0, 0}, {120, 120}, engine::Color::Clear());
        auto* r = button->gameObject().GetComponent<engine::RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = anchor;
        r->SetAnchoredPosition({0, 0});
        return button;
    };
    engine::Button* visible = MakeButton(root, "CheatsButton", "Cheats", {0, 0}, {160, 70});
    auto* v = visible->gameObject().GetComponent<engine::RectTransform>();
    v->anchorMin = v->anchorMax = v->pivot = {1, 1};
    // Measured from the top right: the right edge is 20 inside the screen and the top edge 140
    // below its top. The invisible top right button is 120 high, so the two stay 20 apart and do
    // not compete for taps.
    v->SetAnchoredPosition({-20, -140});

    engine::Button* bottomLeft = corner("BottomLeft", {0, 0});
    engine::Button* topLeft = corner("TopLeft", {0, 1});
    engine::Button* topRight = corner("TopRight", {1, 1});
    engine::Button* bottomRight = corner("BottomRight", {1, 0});

    // The buttons are created first because the manager takes references to them.
    auto* manager = root->AddComponent<CheatManager>();
    manager->delayBeforeReset = 1;
    manager->visibleButton = visible;
    manager->bottomLeftButton = bottomLeft;
    manager->topLeftButton = topLeft;
    manager->topRightButton = topRight;
    manager->bottomRightButton = bottomRight;
    using ID = CheatManager::ButtonID;
    // The expected order runs clockwise from the top left. Its IDs must match the button fields
    // assigned above, or a tap would count for another corner.
    manager->correctOrder = {ID::TopLeft, ID::TopRight, ID::BottomRight, ID::BottomLeft};
    return root;
}

}  // namespace

// Hands over the builder functions, not finished objects. The names are lookup keys: the game
// scene's screens fetch "CheatMenu" by this exact text.
void RegisterCheatTemplates() {
    engine::Templates::Register("CheatsWindow", MakeCheatsWindow);
    engine::Templates::Register("CheatMenu", MakeCheatMenu);
}
