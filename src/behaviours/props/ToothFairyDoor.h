#pragma once

#include "engine/scene/Component.h"

namespace rt {

class SunMoonComponent;

/// The tooth fairy's door, which takes a touch only while the lights are on: at night.
class ToothFairyDoor final : public Component {
public:
    Ref<Object> goTouch;  ///< Whose collider the door switches.

    void Fields(FieldVisitor& field) override { field("goTouch", goTouch); }

private:
    /// Listens to the room's sun and moon. The room makes them after its things, so the door also waits for them to
    /// wake; one that is already up tells it the time of day at once.
    void OnCreate() override;
    void ListenTo(SunMoonComponent& sunMoon);
    void SetTouchable(bool touchable);

    Ref<SunMoonComponent> heard_;  ///< The sun and moon that it listens to.
};

}  // namespace rt
