#pragma once

#include <functional>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class Camera;

/// The room camera. It stands still at the origin, and the room slides under it.
class CameraComponent final : public BaseBehaviour {
public:
    static constexpr float kZ = -500;

    static inline Ref<CameraComponent> Inst;

    Vec3 worldPos{0};
    Vec3 speed{0};
    float minX = 0, maxX = 0;  ///< Where it could stand, were it to move along the room.
    float z = kZ;
    Ref<Camera> camera;
    std::function<void(Vec3)> onPositionChanged;  ///< After every change of position.

    bool IsRun() const { return isRun_; }
    /// Stops any motion and notes where the pointer is.
    void SetIsRun(bool run);
    void Play() { SetIsRun(true); }

    /// Shows a room of that size, in world units, its whole height on the screen.
    void Reset(float width, float height);

    Vec3 Pos() const { return Entity().Position(); }
    void SetPos(Vec3 position);

private:
    void OnCreate() override;

    bool isRun_ = true;
};

}  // namespace rt
