/*
 * Builds canvases, bare rectangles and image panels for the UI tests, each helper resting on the
 * one before it, so that a test can place elements by plain corner coordinates.
 */
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace rt {

inline Object& AddCanvas(int sortingOrder = 0) {
    Object& canvas = Object::Create("canvas");
    canvas.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

/// `rect` is measured from the parent's bottom left.
inline Object& AddElement(Object& parent, Bounds rect) {
    Object& element = Object::Create("element", parent);
    auto& place = element.AddComponent<RectTransform>();
    // Equal anchors keep the size independent of the parent's. Placing by the centre relies on a
    // centred pivot: {{100, 100}, {300, 200}} gives position (200, 150) and size (200, 100).
    place.anchorMin = place.anchorMax = Vec2(0);
    place.anchoredPosition = rect.Center();
    place.sizeDelta = rect.Size();
    return element;
}

inline Object& AddPanel(Object& parent, Bounds rect, Color color = kWhite) {
    Object& panel = AddElement(parent, rect);
    panel.AddComponent<Image>().color = color;
    return panel;
}

}  // namespace rt
