#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace rt {

/// Shows, of everything below its object, only what lies in its rectangle; dragging or the wheel moves the content.
/// Content smaller than the view rests at its top left.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;  ///< A descendant, neither turned nor scaled.
    bool horizontal = true, vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  ///< The share of its speed that a fling has left after a second.
    float wheelStep = 60;             ///< Canvas pixels to a notch.

    /// The content has moved, by whatever means. Gives its anchored position.
    Event<Vec2> onValueChanged;

    /// Ends a fling.
    void StopMovement() { velocity_ = Vec2(0); }

    void Fields(FieldVisitor& field) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(float notches) override;

    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    /// Moves the content as far as its edges allow.
    void MoveBy(Vec2 offset);

    bool dragging_ = false;
    Vec2 grip_{0};  ///< Where the pointer last was, in the view's space.
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
};

}  // namespace rt
