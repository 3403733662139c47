#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace rt {
namespace {

constexpr float kSpringSeconds = 0.35f;

}  // namespace

float Button::ShownScale() const { return Lerp(1.0f, pressedScale, Depth()); }

Color Button::ShownTint() const { return Lerp(kWhite, pressedTint, std::max(Depth(), 0.0f)); }

float Button::Depth() const {
    if (pressed_) return 1;
    const float left = static_cast<float>(restsAt_ - time::Elapsed()) / kSpringSeconds;
    return left > 0 ? left * left * std::cos((1 - left) * 2.5f * kPi) : 0;
}

void Button::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("pressedScale", pressedScale);
    field("pressedTint", pressedTint);
}

void Button::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(pressed_, false)) restsAt_ = time::Elapsed() + kSpringSeconds;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

}  // namespace rt
