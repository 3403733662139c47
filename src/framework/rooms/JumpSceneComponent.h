#pragma once

#include <string>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A house of the main map: a press squashes it, and a release on it opens its room.
class JumpSceneComponent final : public BaseBehaviour {
public:
    std::string scene;      ///< The room that it opens.
    bool isSelect = false;  ///< Pressed, and the pointer has not left it since.

    void Fields(FieldVisitor& field) override { field("scene", scene); }

    /// What the pointer relay on the house's "drag" part does.
    void OnDown(Object&);
    void OnExit(Object&);
    void OnUp(Object&);

private:
    static constexpr Vec3 kPressedScale{1.2f, 0.8f, 1};
    static constexpr float kSquashSeconds = 0.2f;
};

}  // namespace rt
