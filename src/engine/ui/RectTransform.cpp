#include "engine/ui/RectTransform.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"

namespace rt {
namespace {

/// A rectangle's size, and where its pivot lies in it (as a share) and in its parent.
struct Slot {
    Vec2 size, pivot, position;
};

Slot SlotOf(const Object& object, const Bounds& parent) {
    Slot slot{parent.Size(), Vec2(0.5f), parent.Center()};
    if (const auto it = object.GetComponent<RectTransform>()) {
        const Vec2 span = (it->anchorMax - it->anchorMin) * parent.Size();
        const Vec2 anchor = parent.min + it->anchorMin * parent.Size() + span * it->pivot;
        slot = {span + it->sizeDelta, it->pivot, anchor + it->anchoredPosition};
    }
    if (const auto fitter = object.GetComponent<AspectFitter>(); fitter && fitter->IsEnabled()) {
        slot.size = ScaleTo({fitter->aspectRatio, 1}, parent.Size(), fitter->aspectMode);
        slot.position = parent.min + parent.Size() * slot.pivot;
    }
    return slot;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsFlat(const Affine& map) { return std::abs(Cross(map.x, map.y)) < 1e-8f; }

}  // namespace

Vec2 RectTransform::Size() const { return Placement::Of(Entity()).rect.Size(); }

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * Placement::OfParent(Entity()).rect.Size();
}

void RectTransform::Fields(FieldVisitor& field) {
    field("anchorMin", anchorMin);
    field("anchorMax", anchorMax);
    field("pivot", pivot);
    field("anchoredPosition", anchoredPosition);
    field("sizeDelta", sizeDelta);
}

Placement Placement::Of(const Object& object) {
    return object.GetComponent<Canvas>() ? OfCanvas() : OfParent(object).OfChild(object);
}

Placement Placement::OfParent(const Object& object) { return object.Parent() ? Of(*object.Parent()) : OfCanvas(); }

Placement Placement::OfCanvas() {
    const float scale = Canvas::Scale();
    return {Bounds::Around(Vec2(0), Canvas::Size()),
            {.x = {scale, 0, 0}, .y = {0, scale, 0}, .origin = Vec3(Canvas::Size() * scale / 2.0f, 0)}};
}

Placement Placement::OfChild(const Object& child) const {
    const Slot slot = SlotOf(child, rect);
    const auto axis = [&](Vec3 unit) {
        return toScreen.Direction(child.LocalRotation() * (unit * child.LocalScale()));
    };
    const Vec3 origin = toScreen.Point(Vec3(slot.position + Vec2(child.LocalPosition()), 0));
    return {{-slot.pivot * slot.size, (1.0f - slot.pivot) * slot.size},
            {axis({1, 0, 0}), axis({0, 1, 0}), axis({0, 0, 1}), origin}};
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
    if (IsFlat(toScreen)) return Vec2(0);
    const Vec2 offset = screenPoint - Vec2(toScreen.origin);
    return Vec2(Cross(offset, toScreen.y), Cross(toScreen.x, offset)) / Cross(toScreen.x, toScreen.y);
}

bool Placement::Contains(Vec2 screenPoint) const { return !IsFlat(toScreen) && rect.Contains(ToLocal(screenPoint)); }

Bounds Placement::ScreenBounds() const {
    Bounds bounds = Bounds::Around(toScreen.Point(rect.min), Vec2(0));
    for (Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        bounds.Enclose(toScreen.Point(corner));
    }
    return bounds;
}

}  // namespace rt
