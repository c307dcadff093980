#pragma once
#include "engine/core/Component.h"

// Keeps its object fixed to the bottom of its camera's view: a child of the camera, placed
// `distance` in front of it and scaled so that content `contentWidth` wide at scale 1 fills
// `widthShare` of the view's width, its bottom edge `bottomMargin` of the view's height above the
// screen's bottom. It follows changes of the field of view and of the screen's shape.
class ViewAnchor : public engine::Component {
public:
    float distance = 2;
    float contentWidth = 8;
    float contentHeight = 1;
    float widthShare = 0.92f;
    float bottomMargin = 0.03f;

    void Apply();

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
};
