#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->anchorMax.x = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("minValue", minValue);
    field("maxValue", maxValue);
    field("wholeNumbers", wholeNumbers);
    field("value", value_);
    field("fill", fill);
    field("handle", handle);
}

void Slider::Follow(const PointerEvent& event) {
    const Placement track = Placement::Of(Entity());
    const float width = track.rect.Size().x;
    if (!IsInteractable() || width <= 0) return;
    SetValue(Lerp(minValue, maxValue, (track.ToLocal(event.position).x - track.rect.min.x) / width));
}

}  // namespace rt
