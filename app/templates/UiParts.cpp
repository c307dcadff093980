/*
 * Builds UI objects in code, each function creating a game object and then giving it a rectangle.
 * The centred Rect and Text both go through the anchored Rect, so a change to its placement
 * reaches all three, while Span and ScreenCanvas set up rectangles of their own.
 */
#include "app/templates/UiParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UiParts {

engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                         engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    // With both anchors at one point the anchored span is zero, so sizeDelta is the whole size:
    // {200, 50} stays 200 by 50 whatever the parent's size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(offset);
    return go;
}

engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 offset,
                         engine::Vector2 size) {
    return Rect(parent, name, {0.5f, 0.5f}, offset, size);
}

engine::GameObject* Span(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax) {
    engine::GameObject* go = engine::GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    // Size comes from the anchors alone here: anchors {0, 0} to {1, 0.5} cover the parent's full
    // width and half its height.
    rect->sizeDelta = {0, 0};
    rect->SetAnchoredPosition({0, 0});
    return go;
}

engine::Text* Text(engine::GameObject* parent, const std::string& name, const std::string& text, engine::Vector2 anchor,
                   engine::Vector2 offset, engine::Vector2 size, float fontSize) {
    auto* label = Rect(parent, name, anchor, offset, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
}

engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // The screen size is read once, when the canvas is made.
    go->AddComponent<engine::RectTransform>()->sizeDelta = engine::Canvas::ScreenSize();
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

}  // namespace UiParts
