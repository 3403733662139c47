#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace rt {

/// Tells of what the pointer does to its object's colliders, as the main camera sees them. Each event is given the
/// object. Of several objects under the pointer the one nearest the camera hears, then the one later in the
/// hierarchy, which is drawn over the other. A screen element shields what lies behind it, and on a touch screen the
/// pointer is nowhere while no finger is down.
class ColliderPointer final : public Component {
public:
    /// When the pointer comes onto the object, in every frame in which it is there, and when it leaves.
    Event<Object&> Enter, Over, Exit;
    Event<Object&> Down;
    /// `Drag` in every later frame of a press that began here, and `Up` at its end, wherever the pointer is by then.
    Event<Object&> Drag, Up;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
