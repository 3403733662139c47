#include "engine/ui/Toggle.h"

namespace rt {

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    Show();
    onValueChanged(on);
}

void Toggle::Fields(FieldVisitor& field) {
    Control::Fields(field);
    field("isOn", isOn_);
    field("checkmark", checkmark);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn_);
}

void Toggle::Show() {
    if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace rt
