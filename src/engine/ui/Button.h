#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace rt {

/// Shrinks and darkens under a finger, with all that is below it, and springs back. The look leaves the object's
/// own scale and the area that catches the pointer as they are.
class Button final : public Control {
public:
    float pressedScale = 0.88f;
    Color pressedTint{0.86f, 0.86f, 0.86f, 1};

    Event<> onClick;

    float ShownScale() const;
    Color ShownTint() const;

    void Fields(FieldVisitor& field) override;

private:
    void OnDisable() override { pressed_ = false; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    /// 1 when pressed, 0 at rest, and below 0 while it springs past its rest.
    float Depth() const;

    bool pressed_ = false;
    double restsAt_ = 0;
};

}  // namespace rt
