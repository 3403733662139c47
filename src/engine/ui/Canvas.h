#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace rt {

class Camera;

/// The root of a tree of screen elements. It covers the screen whatever its object's pose, lies over the world, and
/// draws its descendants in hierarchy order. Canvases do not nest.
class Canvas final : public Component {
public:
    /// Every canvas is this many of its own pixels high.
    static constexpr float kHeight = 750;

    int sortingOrder = 0;  ///< A higher one is in front; among equals, the one made later.
    Ref<Camera> camera;    ///< The camera that it belongs to, if any. The picture is the same without.

    /// In canvas pixels.
    static Vec2 Size();
    /// Screen pixels to a canvas pixel.
    static float Scale();
    /// The canvases being shown, from the back to the front.
    static std::vector<Ref<Canvas>> Shown();

    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades everything at and below its object, or keeps the controls there from reacting.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;

    void Fields(FieldVisitor& field) override {
        field("alpha", alpha);
        field("interactable", interactable);
    }
};

}  // namespace rt
