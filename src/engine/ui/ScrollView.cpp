#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace rt {
namespace {

constexpr float kSlowestFling = 5;  ///< Canvas pixels a second.
/// A fling's speed is the finger's, averaged over about this long.
constexpr float kFlingMemorySeconds = 0.1f;
constexpr float kRoundingError = 0.01f;

/// Places `object` as if the space of its ancestor `view` were the screen.
Placement PlaceWithin(const Object& view, const Object& object) {
    if (&object == &view) return {Placement::Of(view).rect, {}};
    return PlaceWithin(view, *object.Parent()).OfChild(object);
}

}  // namespace

void ScrollView::Fields(FieldVisitor& field) {
    field("content", content);
    field("horizontal", horizontal);
    field("vertical", vertical);
    field("inertia", inertia);
    field("decelerationRate", decelerationRate);
    field("wheelStep", wheelStep);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    const float seconds = time::Delta();
    if (dragging_) {
        const Vec2 speed = (content->anchoredPosition - lastPosition_) / seconds;
        velocity_ = Lerp(velocity_, speed, std::min(seconds / kFlingMemorySeconds, 1.0f));
    } else {
        velocity_ *= std::pow(decelerationRate, seconds);
        if (!inertia || glm::length(velocity_) < kSlowestFling) StopMovement();
        MoveBy(velocity_ * seconds);  // Even at rest, because the content may have shrunk.
    }
    if (content->anchoredPosition == lastPosition_) return;
    lastPosition_ = content->anchoredPosition;
    onValueChanged(lastPosition_);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    StopMovement();
    grip_ = Placement::Of(Entity()).ToLocal(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 grip = Placement::Of(Entity()).ToLocal(event.position);
    MoveBy(grip - std::exchange(grip_, grip));
}

void ScrollView::OnWheel(float notches) {
    StopMovement();
    MoveBy((vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * wheelStep);
}

void ScrollView::MoveBy(Vec2 offset) {
    if (!content) return;
    const Bounds view = Placement::Of(Entity()).rect;
    const Bounds held = PlaceWithin(Entity(), content->Entity()).ScreenBounds();
    // The left and top edges are applied last, so that they win when the content is smaller than the view.
    const Vec2 allowed(std::min(std::max(offset.x, view.max.x - held.max.x), view.min.x - held.min.x),
                       std::max(std::min(offset.y, view.min.y - held.min.y), view.max.y - held.max.y));
    const Vec2 step = allowed * Axes();
    if (glm::length(step) > kRoundingError) content->anchoredPosition += step;
}

}  // namespace rt
