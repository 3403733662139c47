#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace rt {

/// Reports what the mouse does to its object's collider, as seen through the main camera. Of several under the mouse
/// the one nearest the camera hears, then the newest. Screen elements do not shield it.
class ColliderPointer final : public Component {
public:
    Event<> Enter, Over, Exit;
    Event<> Down;
    /// `Drag` in every frame of a press that began here, and `Up` at its end, wherever the mouse is by then.
    Event<> Drag, Up;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
