#pragma once

#include "framework/core/BaseBehaviour.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// The lab's burner: a tap lights it or puts it out, and while it burns every full lab cup standing on it boils dry.
class BoTestTubeLamp final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    Ref<PlatformComponent> platformComponent;  ///< Where the cups stand.
    bool isOpen = false;                       ///< Lit.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("platformComponent", platformComponent);
    }

    void OnUp() { isOpen = !isOpen; }
    void OnUpdateNone();
    void Volatilize();

private:
    static constexpr float kBoilSeconds = 2;

    void OnCreate() override;
};

}  // namespace rt
