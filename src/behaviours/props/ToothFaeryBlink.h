#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace rt {

/// The tooth fairy's eyes: they shut for a moment every few seconds. A tooth held over her shuts them for as long
/// as it is there, by clearing `isBlink`.
class ToothFaeryBlink final : public Component {
public:
    Ref<Object> eyeOpen, eyeClose;
    bool isBlink = false;     ///< The eyes count down to their next blink.
    float time = 0;           ///< Seconds to the next blink.
    float time_blink = 0.2f;  ///< How long the eyes stay shut.
    float TIME_MIN = 5;
    float TIME_MAX = 10;

    void Fields(FieldVisitor& field) override {
        field("eyeOpen", eyeOpen);
        field("eyeClose", eyeClose);
        field("time_blink", time_blink);
        field("TIME_MIN", TIME_MIN);
        field("TIME_MAX", TIME_MAX);
    }

    bool IsBlink() const { return isBlink; }
    void SetIsBlink(bool blink) { isBlink = blink; }

    void EyeOpen();
    void EyeClose();

private:
    void OnStart() override;
    void OnUpdate() override;
    /// A blink that her going away cut short still ends with the eyes open and counting.
    void OnDisable() override;

    Routine Blink();
    void OpenAndCount();

    bool blinking_ = false;
};

}  // namespace rt
