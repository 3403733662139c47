#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Object.h"

namespace rt {

enum class AspectMode {
    kFit,       ///< "fit": as large as fits inside the parent.
    kEnvelope,  ///< "envelope": as small as covers the parent.
};
std::span<const std::string_view> EnumNames(AspectMode);

/// `shape` scaled evenly to fit or cover `space`. A shape without an area gives `space`.
Vec2 ScaleTo(Vec2 shape, Vec2 space, AspectMode mode);

/// Gives its object's rectangle a fixed shape and the parent's size, in place of what the anchors say.
class AspectFitter final : public Component {
public:
    AspectMode aspectMode = AspectMode::kFit;
    float aspectRatio = 1;  ///< Width over height.

    void Fields(FieldVisitor& field) override;
};

/// Stacks the active children from the top down, and makes its own rectangle as high as the stack.
class ColumnLayout final : public Component {
public:
    float spacing = 0;

    void Fields(FieldVisitor& field) override { field("spacing", spacing); }

private:
    void OnLateUpdate() override;
};

}  // namespace rt
