#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Turns its unit smoothly about z to an angle, then removes itself.
class RotationComponent final : public BaseBehaviour {
public:
    float speed = 10;  ///< The share of the remaining turn done each second.
    Quat targetRotation = kNoRotation;
    bool isRotationRun = false;
    bool isMoveRun = false;

    /// Turns toward `angle` degrees about z. Already there, the component removes itself at once.
    void Rotation(float angle);

private:
    /// Nearer than this, the turn snaps to its end.
    static constexpr float kSnapDegrees = 1;
    /// Nearer than this, there is no turn to make.
    static constexpr float kDoneDegrees = 0.01f;

    void OnUpdate() override;
};

}  // namespace rt
