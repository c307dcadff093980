/*
 * Fills a DrawList in two passes: the main camera's world first, then the UI, which therefore ends
 * up on top. For the UI, the enabled root canvases are fitted to the screen and their trees walked
 * into one shared list of entries. That list is sorted across canvases and only then turned into
 * quads and labels. The entry buffer and the WorldDrawing member are reused by the next Build, so
 * a builder works on one picture at a time.
 */
#include "app/frontend/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/WorldDrawing.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace frontend {

using engine::Color;
using engine::Vector3;

namespace {

// The screen box around points; false when one lies behind the camera or is not a number.
bool BoxAround(const Vector3* points, int count, float nearPlane, DrawList::Box& box, float& depth) {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY, z = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3& p = points[i];
        // With a near plane of -INFINITY, as the UI passes, the depth test never fails and only
        // the finiteness checks count.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) || p.z < nearPlane) return false;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        z += p.z;
    }
    // The box is parallel to the screen's axes: a unit square turned by 45 degrees gives a box
    // about 1.41 wide and high.
    box = {x0, y0, x1 - x0, y1 - y0};
    depth = z / static_cast<float>(count);
    return true;
}

// The same walk as the UI's click routing, so drawing order and click order agree.
template <class Entry>
void Collect(engine::Transform& t, int order, std::vector<Entry>& out) {
    engine::GameObject& go = t.gameObject();
    // Returning here skips the whole subtree, so a child's own active flag is not even looked at.
    if (!go.activeSelf()) return;
    // An enabled nested canvas replaces the inherited order for its own object and everything
    // below it. The order is passed by value, so siblings keep the one they had.
    if (auto* c = go.GetComponent<engine::Canvas>(); c && c->enabled()) order = c->EffectiveSortingOrder();
    // The object's graphics in their order, without a list made for them.
    for (const auto& c : go.Components())
        if (!c->Engine().destroyed)
            if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) out.push_back({order, out.size(), g});
    for (engine::Transform* child : t.Children()) Collect(*child, order, out);
}

DrawList::Quad::Fill FillOf(const engine::Image& image) {
    using Fill = DrawList::Quad::Fill;
    // The fill method matters only for the Filled type; an image of another type may still carry
    // one, and is shown whole.
    if (image.type != engine::Image::Type::Filled) return Fill::Whole;
    switch (image.fillMethod) {
        case engine::Image::FillMethod::Horizontal: return Fill::Horizontal;
        case engine::Image::FillMethod::Vertical: return Fill::Vertical;
        case engine::Image::FillMethod::Radial360: return Fill::Radial;
    }
    return Fill::Whole;
}

DrawList::Label::Align AlignOf(engine::Text::Alignment a) {
    switch (a) {
        case engine::Text::Alignment::Left: return DrawList::Label::Align::Left;
        case engine::Text::Alignment::Right: return DrawList::Label::Align::Right;
        case engine::Text::Alignment::Center: break;
    }
    return DrawList::Label::Align::Center;
}

}  // namespace

std::optional<Color> DrawListBuilder::RendererColor(const engine::Renderer& r) { return WorldDrawing::SlotColor(r, 0); }

DrawList DrawListBuilder::Build() {
    DrawList list;
    DrawListBuilder().Build(list);
    return list;
}

void DrawListBuilder::Build(DrawList& list) {
    // Clearing keeps the vector's capacity for this frame's items.
    list.items.clear();
    list.screenWidth = engine::Screen::width();
    list.screenHeight = engine::Screen::height();
    list.background = engine::Color::Black();
    // Without a main camera the background stays black and the UI is still drawn.
    if (engine::Camera* camera = engine::Camera::main()) {
        list.background = camera->backgroundColor;
        list.background.a = 1;
        world.Draw(*camera, list.items);
    }
    AddUi(list);
}

void DrawListBuilder::AddUi(DrawList& list) {
    std::vector<UiEntry>& entries = uiEntries;
    entries.clear();
    engine::Runtime& runtime = engine::Runtime::Current();
    // The canvases FindObjectsOfType would give, in the same order.
    for (engine::Canvas* c : runtime.Service<engine::Registry<engine::Canvas>>().Members()) {
        if (!engine::Findable(*c, runtime.prototypeScene) || !c->enabled() || !c->isRootCanvas()) continue;
        // Must come before AddGraphic reads any corners, which happens only after all the canvases
        // have been walked and sorted.
        c->FitRootToScreen();
        Collect(c->transform(), c->sortingOrder, entries);
    }
    // Each entry's index is its own, so a plain sort is stable here, and needs no buffer.
    std::sort(entries.begin(), entries.end(), [](const UiEntry& a, const UiEntry& b) {
        // The index is the entry's place in the walk, parents before children, and breaks ties.
        // Orders 0, 5, 0 with indices 0, 1, 2 come out as indices 0, 2, 1.
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    for (const UiEntry& e : entries) AddGraphic(list, *e.graphic);
}

void DrawListBuilder::AddGraphic(DrawList& list, engine::Graphic& g) {
    if (!g.isActiveAndEnabled()) return;
    engine::RectTransform* rt = g.rectTransform();
    if (!rt) return;
    Color color = g.color;
    color.a = g.DrawnAlpha();
    // Written as a negation so that a NaN alpha is dropped along with zero and negative ones.
    if (!(color.a > 0)) return;
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    DrawList::Box box;
    float depth = 0;
    if (!BoxAround(corners, 4, -INFINITY, box, depth)) return;

    if (auto* image = dynamic_cast<engine::Image*>(&g)) {
        DrawList::Quad quad{box, color, FillOf(*image), image->fillAmount()};
        // The image's own amount may be anything when it is not a filled one, so a whole quad
        // always says 1.
        if (quad.fill == DrawList::Quad::Fill::Whole) quad.fillAmount = 1;
        list.items.emplace_back(quad);
    } else if (auto* text = dynamic_cast<engine::Text*>(&g)) {
        DrawList::Label label{box, color, text->PlainText(), text->fontSize, AlignOf(text->alignment)};
        // The size follows the object's vertical scale, and a mirrored one still gives a positive
        // size: 36 at a scale of -0.5 becomes 18.
        label.fontSize *= std::fabs(g.transform().lossyScale().y);
        // Text under one pixel is left out, as is a NaN size, which fails the comparison.
        if (label.text.empty() || !(label.fontSize >= 1)) return;
        list.items.emplace_back(std::move(label));
    }
}

}  // namespace frontend
