#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace rt {

/// A box that a click ticks and unticks.
class Toggle final : public Control {
public:
    Ref<Object> checkmark;  ///< Active while on.

    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// A change is reported, as the player's is.
    void SetOn(bool on);

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override { Show(); }
    void OnPointerClick(const PointerEvent&) override;
    void Show();

    bool isOn_ = false;
};

}  // namespace rt
