#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/RectTransform.h"

namespace rt {

/// Picks a number along the width of its rectangle.
class Slider final : public Control, public DragHandler {
public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;    ///< Optional. Its right anchor follows the value.
    Ref<RectTransform> handle;  ///< Optional. Both its anchors do.

    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Kept within the range. A change is reported, as the player's is.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override { SetValueWithoutNotify(value_); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void Follow(const PointerEvent& event);

    float value_ = 0;
};

}  // namespace rt
