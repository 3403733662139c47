/*
 * A press arms isSelect, leaving the house disarms it, and a release opens the room only while it
 * is armed.
 */
#include "framework/rooms/JumpSceneComponent.h"

#include "engine/anim/Tween.h"
#include "framework/rooms/LoadScene.h"

namespace rt {

void JumpSceneComponent::OnDown(Object&) {
    tween::Scale(Entity(), kPressedScale, kSquashSeconds);
    isSelect = true;
}

void JumpSceneComponent::OnExit(Object&) {
    tween::Scale(Entity(), Vec3(1), kSquashSeconds);
    isSelect = false;
}

void JumpSceneComponent::OnUp(Object&) {
    tween::Scale(Entity(), Vec3(1), kSquashSeconds);
    // A press that slides off the house before the release opens nothing.
    if (isSelect) LoadScene::Inst().Run(scene);
}

}  // namespace rt
