/*
 * Finds the graphic drawn last under a screen point, hands the click to a selectable at or above
 * it, and forwards keyboard input to the selected field. SetSelected is the only writer of the
 * selection. Its callbacks, like the click handler, can run code that changes the selection or
 * destroys elements, so state is checked again between calls.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// The selection lives with the runtime, so every test starts with none.
struct UiSelection : EngineService {
    Ref<Selectable> selected;
};

UiSelection& Selection() { return Runtime::Current().Service<UiSelection>(); }

struct DrawEntry {
    int order;
    std::size_t index;
    Graphic* graphic;
};

// An inactive object drops its whole subtree. An enabled nested canvas changes the order for
// itself and everything below it, and the index records the walk, parents before children. If
// entries 0, 1 and 2 have orders 0, 5 and 0, they sort as 0, 2, 1 and entry 1 is hit first.
void Collect(Transform& t, int order, std::vector<DrawEntry>& out) {
    GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    if (Canvas* c = go.GetComponent<Canvas>(); c && c->enabled()) order = c->EffectiveSortingOrder();
    for (Graphic* g : go.GetComponents<Graphic>()) out.push_back({order, out.size(), g});
    for (Transform* child : t.Children()) Collect(*child, order, out);
}

bool Hittable(Graphic& g, Vector2 p) {
    if (!g.raycastTarget || !g.isActiveAndEnabled()) return false;
    const GameObject& go = g.gameObject();
    if (!CanvasGroup::BlocksRaycasts(go) || !CanvasGroup::AllowsInteraction(go)) return false;
    RectTransform* rt = g.rectTransform();
    return rt && rt->ContainsScreenPoint(p);
}

}  // namespace

std::vector<Graphic*> UiInput::RaycastAll(Vector2 screenPoint) {
    std::vector<DrawEntry> entries;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (!c->enabled() || !c->isRootCanvas()) continue;
        c->FitRootToScreen();
        Collect(c->transform(), c->sortingOrder, entries);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const DrawEntry& a, const DrawEntry& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    std::vector<Graphic*> hits;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (Hittable(*it->graphic, screenPoint)) hits.push_back(it->graphic);
    return hits;
}

Graphic* UiInput::Raycast(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Selectable* UiInput::Click(Vector2 screenPoint) {
    Graphic* top = Raycast(screenPoint);
    Selectable* target = top ? top->gameObject().GetComponentInParent<Selectable>() : nullptr;
    // A target that cannot react still ends the search: nothing beneath it is tried, and the
    // selection is cleared.
    if (!target || !target->IsInteractable()) {
        SetSelected(nullptr);
        return nullptr;
    }
    // Selecting runs OnDeselect and OnSelect handlers, which may destroy the target. The reference
    // is therefore tested before the click and read again for the result.
    Ref<Selectable> alive(target);
    SetSelected(target);
    if (alive) Runtime::Guard(target, "OnPointerClick", [target] { target->OnPointerClick(); });
    return alive.Get();
}

Selectable* UiInput::Selected() { return Selection().selected.Get(); }

void UiInput::SetSelected(Selectable* s) {
    UiSelection& sel = Selection();
    Selectable* previous = sel.selected.Get();
    if (previous == s) return;
    // Stored before the callbacks, so they already see the new selection. If OnDeselect selects
    // something else, the check below fails and s gets no OnSelect.
    sel.selected = s;
    if (previous) Runtime::Guard(previous, "OnDeselect", [previous] { previous->OnDeselect(); });
    if (s && sel.selected.Get() == s) Runtime::Guard(s, "OnSelect", [s] { s->OnSelect(); });
}

void UiInput::TypeText(std::string_view text) {
    if (auto* field = dynamic_cast<InputField*>(Selected())) field->TypeText(text);
}

void UiInput::Backspace() {
    if (auto* field = dynamic_cast<InputField*>(Selected())) field->Backspace();
}

void UiInput::Submit() {
    if (auto* field = dynamic_cast<InputField*>(Selected())) field->Submit();
}

}  // namespace engine
