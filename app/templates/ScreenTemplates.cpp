/*
 * Builds the game's screen-space UI in code: the HUD, the win and lose screens, the settings
 * window in its game and menu forms, a hint pop-up and the heart and coin tokens. Small helpers
 * make panels, labels, buttons and tokens; each builder hangs them under one root and stores
 * pointers to them in the controller component it adds there. Registration wraps the builders as
 * named templates that yield a root, while the two instantiate functions also hand back the parts
 * a scene wires up. The HUD looks up the token templates by name, so they have to be registered
 * before it is built.
 */
#include "app/templates/ScreenTemplates.h"

#include <string>

#include "app/templates/Looks.h"
#include "app/templates/TemplateParts.h"
#include "app/templates/ToggleLook.h"
#include "app/templates/UiParts.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/alpha/AlphaLevelManager.h"
#include "src/alpha/OnBoarding.h"
#include "src/gameflow/LevelDisplay.h"
#include "src/screens/CoinManager.h"
#include "src/screens/HeartCounter.h"
#include "src/screens/LoseScreenController.h"
#include "src/screens/SettingsManager.h"
#include "src/screens/WinScreenController.h"
#include "src/ui/HapticsSettings.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The alpha of 0.85 lets the playfield show faintly through a panel.
const Color PanelColor{0.05f, 0.1f, 0.15f, 0.85f};
const Color ButtonColor{0.2f, 0.6f, 0.3f, 1};
// Marks the inactive twin of a button, but also live secondary choices such as "Home", "No thanks"
// and "Give up", so grey alone does not mean that a button is dead.
const Color MutedColor{0.4f, 0.4f, 0.4f, 1};
// The end screens cover the HUD and the pause button (the settings canvas, 30), under the hint
// pop-ups' root (40) and the cheat menu (50).
constexpr int EndScreenOrder = 35;
constexpr const char* CoinGlyph = "\u25CF";  // a disc
constexpr const char* HeartGlyph = "\u2665";
// The menu's button opens settings, the game's pauses: each looks like what it does.
constexpr const char* SettingsGlyph = "\u2699";  // a gear
constexpr const char* PauseGlyph = "||";

// Gives the address of the preset that Load returns by reference; nothing here owns or frees it.
const Brio::Haptics::HapticsSettings* Tap() { return &Brio::Haptics::HapticsSettings::Load("Tap"); }

// A rectangle filling its parent.
GameObject* Panel(GameObject* parent, const std::string& name, bool active, Color color = PanelColor) {
    GameObject* go = UiParts::Span(parent, name);
    go->SetActive(active);
    go->AddComponent<engine::Image>()->color = color;
    return go;
}

// The box is 600 wide whatever the parent's size, and one and a half times the font size high: the
// default 48 gives 72.
engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 offset, float fontSize = 48) {
    return UiParts::Text(parent, name, text, anchor, offset, {600, fontSize * 1.5f}, fontSize);
}

// The plate and the button share one object and the caption is its child, so hiding the button's
// object hides all three. Code that needs the caption later finds it as the Text among the
// children.
engine::Button* ButtonNode(GameObject* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                           Vector2 offset, Color color = ButtonColor, Vector2 size = {420, 120}) {
    GameObject* go = UiParts::Rect(parent, name, anchor, offset, size);
    go->AddComponent<engine::Image>()->color = color;
    auto* button = go->AddComponent<engine::Button>();
    Label(go, "Caption", caption, {0.5f, 0.5f}, {0, 0}, 40);
    return button;
}

engine::Animator* AnimatorOn(GameObject* go) { return go->AddComponent<engine::Animator>(); }

// Screen-sized before its children are placed, so corner anchors land at the screen's corners.
GameObject* Canvas(const std::string& name, int sortingOrder) { return UiParts::ScreenCanvas(name, sortingOrder); }

// A round token drawn with text glyphs (the UI draws only rectangles and texts): `glyph` in
// `face`'s colour, and a smaller one in `inner`'s over it when given, like the world's coin.
GameObject* Token(GameObject* parent, const std::string& name, const char* glyph, Vector2 offset, float size,
                  const std::string& face, const std::string& inner = "") {
    GameObject* go = UiParts::Rect(parent, name, {0.5f, 0.5f}, offset, {size, size});
    // Adds one glyph centred on the token, its font scaled from the token's size: at size 64 the
    // face gets 76.8 and the inner glyph 51.2, which leaves a rim of the face showing.
    auto layer = [&](const char* layerName, const std::string& material, float scale) {
        engine::Text* text = Label(go, layerName, glyph, {0.5f, 0.5f}, {0, 0}, size * scale);
        // Replaces the label's 600-wide box with the token's own square, so both layers stay
        // centred on the same area.
        text->rectTransform()->sizeDelta = {size, size};
        // Without a material of that name the glyph keeps the text's default colour and the token
        // is still built.
        if (const engine::Material* m = Looks::Material(material)) text->color = m->color();
    };
    layer("Face", face, 1.2f);
    if (!inner.empty()) layer("Inner", inner, 0.8f);
    return go;
}

HudParts MakeHud() {
    GameObject* root = Canvas("Hud", 0);

    GameObject* hearts = UiParts::Rect(root, "HeartCounter", {0, 1}, {140, -90}, {200, 100});
    auto* heartCounter = hearts->AddComponent<HeartCounter>();
    heartCounter->animator = AnimatorOn(hearts);
    // The count is moved 30 to the right to leave room for the icon at the counter's left edge.
    heartCounter->counterTxt = Label(hearts, "Count", "3", {0.5f, 0.5f}, {30, 0}, 56);
    GameObject* heartTarget = UiParts::Rect(hearts, "HeartTarget", {0, 0.5f}, {20, 0}, {64, 64});
    Token(heartTarget, "HeartIcon", HeartGlyph, {0, 0}, 64, "Heart");
    // The target is the rectangle that holds the icon, so collected hearts head for the icon and
    // not for the counter's centre.
    heartCounter->particleTarget = &heartTarget->transform();
    // The name has to match the one used at registration; the coin counter below depends on
    // "CoinImage" in the same way.
    heartCounter->heartParticle = engine::Templates::Find("HeartImage");
    heartCounter->particleMoveTime = 0.5f;

    GameObject* coins = UiParts::Rect(root, "CoinCounter", {1, 1}, {-140, -90}, {240, 100});
    auto* coinCounter = coins->AddComponent<CoinManager>();
    coinCounter->animator = AnimatorOn(coins);
    coinCounter->coinsTxt = Label(coins, "Count", "0", {0.5f, 0.5f}, {30, 0}, 56);
    GameObject* coinTarget = UiParts::Rect(coins, "CoinTarget", {0, 0.5f}, {20, 0}, {64, 64});
    Token(coinTarget, "CoinIcon", CoinGlyph, {0, 0}, 64, "Coin", "CoinInner");
    coinCounter->coinParticleTarget = &coinTarget->transform();
    coinCounter->coinParticle = engine::Templates::Find("CoinImage");
    coinCounter->particleMoveTime = 0.5f;

    // The last-life warnings the lives manager shows for a moment.
    GameObject* livesWarning = &Label(root, "LivesWarning", "Last life!", {0.5f, 0.5f}, {0, 300}, 64)->gameObject();
    livesWarning->SetActive(false);
    // Covers the whole screen in red at a quarter opacity, and starts hidden like the text
    // warning.
    GameObject* flashWarning = Panel(root, "FlashWarning", false, {0.9f, 0.1f, 0.1f, 0.25f});

    // Sits 90 below the top edge, which leaves room for the goal bar placed at 190 under the same
    // anchor.
    engine::Text* level = Label(root, "LevelLabel", "Level", {0.5f, 1}, {0, -90}, 56);
    level->gameObject().AddComponent<Brio::GameLevels::LevelDisplay>()->text = level;
    return {root, heartCounter, livesWarning, flashWarning};
}

GameObject* MakeWinScreen() {
    GameObject* root = Canvas("WinScreen", EndScreenOrder);
    // The whole canvas starts hidden while its children are active, so activating the root alone
    // brings up the complete screen. The lose screen does the reverse.
    root->SetActive(false);
    Panel(root, "Background", true);
    auto* win = root->AddComponent<WinScreenController>();
    Label(root, "Title", "Level Complete", {0.5f, 0.5f}, {0, 400}, 72);
    win->eolFrogAnimator = AnimatorOn(UiParts::Rect(root, "EndFrog", {0.5f, 0.5f}, {0, 150}, {300, 300}));
    win->winAmountTxt = Label(root, "WinAmount", "+0", {0.5f, 0.5f}, {0, -100}, 64);
    win->restartButton = ButtonNode(root, "ContinueButton", "Continue", {0.5f, 0.5f}, {0, -350});
    win->hapticsSettings = Tap();
    win->winAmount = 20;
    return root;
}

GameObject* MakeLoseScreen() {
    GameObject* root = Canvas("LoseScreen", EndScreenOrder);
    // The root stays active and each panel under it starts hidden, so the controller's object is
    // live before any panel shows and the panels can be switched one at a time.
    auto* lose = root->AddComponent<LoseScreenController>();
    lose->reviveCost = 50;
    lose->hapticsSettings = Tap();
    lose->windowParent = &root->transform();

    GameObject* revive = Panel(root, "ReviveScreen", false);
    lose->reviveScreen = revive;
    Label(revive, "Title", "Continue?", {0.5f, 0.5f}, {0, 450}, 72);
    lose->loseReasonTxt = Label(revive, "LoseReason", "", {0.5f, 0.5f}, {0, 330}, 56);
    // The active and inactive revive buttons stand at the same spot and both start hidden, so only
    // one of them should be shown at a time. Each carries its own cost label, which appears and
    // disappears with it.
    lose->reviveButtonActive = ButtonNode(revive, "ReviveButton", "Revive", {0.5f, 0.5f}, {0, 0});
    lose->reviveCost1 = Label(&lose->reviveButtonActive->gameObject(), "Cost", "", {0.5f, 0}, {0, -30}, 36);
    lose->reviveButtonInactive = ButtonNode(revive, "ReviveButtonInactive", "Revive", {0.5f, 0.5f}, {0, 0}, MutedColor);
    lose->reviveCost2 = Label(&lose->reviveButtonInactive->gameObject(), "Cost", "", {0.5f, 0}, {0, -30}, 36);
    lose->reviveButtonActive->gameObject().SetActive(false);
    lose->reviveButtonInactive->gameObject().SetActive(false);
    lose->closeReviveButton = ButtonNode(revive, "CloseReviveButton", "No thanks", {0.5f, 0.5f}, {0, -250}, MutedColor);

    GameObject* losePanel = Panel(root, "LosePanel", false);
    Label(losePanel, "Title", "Level Failed", {0.5f, 0.5f}, {0, 400}, 72);
    lose->eolFrogAnimator = AnimatorOn(UiParts::Rect(losePanel, "EndFrog", {0.5f, 0.5f}, {0, 150}, {300, 300}));
    lose->restartButton = ButtonNode(losePanel, "RestartButton", "Restart", {0.5f, 0.5f}, {0, -150});
    lose->homeButton = ButtonNode(losePanel, "HomeButton", "Home", {0.5f, 0.5f}, {0, -320}, MutedColor);
    lose->loseScreen = losePanel;

    lose->confirmationScreen = Panel(root, "ConfirmationScreen", false);
    return root;
}

// One builder serves both forms. With `isMenu` true the give-up button, the home button and the
// confirmation window are not made, so those fields stay unset and the returned `giveUpConfirm` is
// null; check them before use.
SettingsParts MakeSettings(bool isMenu) {
    GameObject* root = Canvas(isMenu ? "MenuSettings" : "Settings", 30);
    auto* settings = root->AddComponent<SettingsManager>();
    settings->isMenu = isMenu;
    settings->hapticsSettings = Tap();
    // Hangs on the root, not on the window, so it remains visible while the window is closed. The
    // offset of -220 puts it below the coin counter, which sits at -90 in the same corner.
    settings->settingsButton = ButtonNode(root, "SettingsButton", isMenu ? SettingsGlyph : PauseGlyph, {1, 1},
                                          {-90, -220}, MutedColor, {120, 120});
    // Enlarges the gear from the caption's usual 40. The plain child search finds the text because
    // the button and its parents are active here.
    if (isMenu) settings->settingsButton->gameObject().GetComponentInChildren<engine::Text>()->fontSize = 84;

    GameObject* window = Panel(root, "SettingsWindow", false);
    settings->settingsWindow = window;
    Label(window, "Title", isMenu ? "Settings" : "Paused", {0.5f, 0.5f}, {0, 500}, 72);
    settings->eolFrogAnimator = AnimatorOn(UiParts::Rect(window, "EndFrog", {0.5f, 0.5f}, {0, 330}, {240, 240}));
    // Writes the new button and animator straight into the settings fields passed by reference, so
    // each call must name a matching pair.
    auto toggle = [&](const std::string& name, const std::string& caption, float y, engine::Ref<engine::Button>& button,
                      engine::Ref<engine::Animator>& animator) {
        engine::Button* b = ButtonNode(window, name, caption, {0.5f, 0.5f}, {0, y});
        button = b;
        animator = AnimatorOn(&b->gameObject());
        auto* look = b->gameObject().AddComponent<ToggleLook>();
        look->caption = caption;
        look->animator = animator;
        look->plate = b->gameObject().GetComponent<engine::Image>();
        look->label = b->gameObject().GetComponentInChildren<engine::Text>(true);  // the panel starts hidden
        // Comes last, once the caption, animator, plate and label it may draw on are all set.
        look->Refresh();
    };
    // Rows are 150 apart and buttons 120 high, which leaves a gap of 30.
    toggle("MusicToggle", "Music", 150, settings->musicToggleButton, settings->musicToggleAnimator);
    toggle("FxToggle", "Sound", 0, settings->fxTogglerButton, settings->fxTogglerAnimator);
    toggle("HapticToggle", "Vibration", -150, settings->hapticToggleButton, settings->hapticToggleAnimator);
    settings->continueButton = ButtonNode(window, "ContinueButton", "Continue", {0.5f, 0.5f}, {0, -330});
    engine::Button* giveUpConfirm = nullptr;
    if (!isMenu) {
        // Two buttons 400 wide with centres at -230 and 230 leave a gap of 60 between them.
        settings->giveUpButton =
            ButtonNode(window, "GiveUpButton", "Give up", {0.5f, 0.5f}, {-230, -500}, MutedColor, {400, 110});
        settings->backHomeButton =
            ButtonNode(window, "HomeButton", "Home", {0.5f, 0.5f}, {230, -500}, MutedColor, {400, 110});
        // A sibling of the settings window, not its child, so it can show while that window is
        // hidden.
        GameObject* sure = Panel(root, "AreYouSureWindow", false);
        settings->areYouSureWindow = sure;
        Label(sure, "Title", "Give up this level?", {0.5f, 0.5f}, {0, 200}, 64);
        // Not stored in the settings component: the caller gets it through the returned parts and
        // wires it.
        giveUpConfirm = ButtonNode(sure, "GiveUpConfirmButton", "Give up", {0.5f, 0.5f}, {0, 0}, MutedColor);
        settings->continueButton2 = ButtonNode(sure, "ContinueButton2", "Keep playing", {0.5f, 0.5f}, {0, -170});
    }
    return {root, settings, giveUpConfirm};
}

// A hint pop-up: its text, the dismiss button and, over it until the button wakes, its inactive look.
GameObject* MakeHint(const std::string& name, const std::string& text) {
    // Has no parent and no canvas of its own, so it relies on the canvas it is placed under. It is
    // active from the start and shows as soon as it is there.
    GameObject* root = Panel(nullptr, name, true, {0, 0, 0, 0.6f});
    auto* hint = root->AddComponent<OnBoarding>();
    Label(root, "Text", text, {0.5f, 0.5f}, {0, 200}, 56);
    hint->onBoardingButton = ButtonNode(root, "GotIt", "Got it", {0.5f, 0.5f}, {0, -150});
    // Same place, size and caption as the live button, so swapping the two changes only the
    // colour.
    hint->onBoardingButtonInactive = ButtonNode(root, "GotItInactive", "Got it", {0.5f, 0.5f}, {0, -150}, MutedColor);
    hint->hapticsSettings = Tap();
    return root;
}

GameObject* MakeLevelManager() {
    GameObject* root = GameObject::Create("AlphaLevelManager");
    root->AddComponent<Brio::Alpha::AlphaLevelManager>();
    return root;
}

}  // namespace

// Where a builder returns several parts, its template keeps just the root; code that needs the
// other pointers goes through the instantiate functions below.
void RegisterScreenTemplates() {
    using engine::Templates;
    Templates::Register("HeartImage", [] { return Token(nullptr, "HeartImage", HeartGlyph, {0, 0}, 64, "Heart"); });
    Templates::Register("CoinImage", [] {
        return Token(nullptr, "CoinImage", CoinGlyph, {0, 0}, 64, "Coin", "CoinInner");
    });
    Templates::Register("Hud", [] { return MakeHud().root; });
    Templates::Register("WinScreen", [] { return MakeWinScreen(); });
    Templates::Register("LoseScreen", [] { return MakeLoseScreen(); });
    Templates::Register("SettingsScreen", [] { return MakeSettings(false).root; });
    Templates::Register("MenuSettingsScreen", [] { return MakeSettings(true).root; });
    Templates::Register("AlphaLevelManager", [] { return MakeLevelManager(); });
    Templates::Register("RackHint", [] { return MakeHint("RackHint", "Pick up three of a kind to merge them"); });
}

// The name and the builder must stay the same pair as in the registration above, so that both ways
// give the same HUD.
HudParts InstantiateHud() { return TemplateParts::InstantiateParts("Hud", MakeHud); }

// Makes the in-game form only, so `giveUpConfirm` is set here; the menu form is reached through
// its template.
SettingsParts InstantiateSettings() {
    return TemplateParts::InstantiateParts("SettingsScreen", [] { return MakeSettings(false); });
}
