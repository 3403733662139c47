/*
 * Fits the camera to a room's height and returns it to the origin, with its run flag off
 * meanwhile.
 */
#include "framework/rooms/CameraComponent.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace rt {

void CameraComponent::OnCreate() {
    Inst = this;
    camera = GetComponent<Camera>();
    z = kZ;
}

void CameraComponent::Reset(float width, float height) {
    log::Debug("开始重置");
    SetIsRun(false);
    log::Debug("设置摄像机大小");
    // Half the height shown: 750 gives 375. At an aspect of 2, a width of 3000 then leaves minX
    // 750 and maxX 2250.
    camera->orthographicSize = height / 2;
    log::Debug("设置摄像机限制");
    const float halfShown = screen::Aspect() * camera->orthographicSize;
    minX = halfShown;
    maxX = width - halfShown;
    log::Debug("准备更新位置");
    SetPos({0, 0, z});
    SetIsRun(true);
}

void CameraComponent::SetPos(Vec3 position) {
    Entity().SetPosition(position);
    if (onPositionChanged) onPositionChanged(position);
}

}  // namespace rt
