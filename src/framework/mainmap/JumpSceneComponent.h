#pragma once

#include <string>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Lets a house of the map open its room: it squashes under the finger and enters the room when let go on it.
class JumpSceneComponent final : public BaseBehaviour {
public:
    static constexpr Vec3 kPressed{1.2f, 0.8f, 1};
    static constexpr float kPressSeconds = 0.2f;

    std::string scene;  ///< The room it opens.
    bool isSelect = false;

    /// The finger lands on the house.
    void OnDown(Object&);
    /// The finger slides off it.
    void OnExit(Object&);
    /// The finger lifts: the room opens if it is still on the house.
    void OnUp(Object&);

private:
    /// Hangs the three handlers on the house's drag collider. It reads the touch layer, so it stands in MapTouch.cpp.
    void OnCreate() override;
};

}  // namespace rt
