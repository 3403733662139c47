/*
 * Tweens the house's scale on press, exit and release; OnDown sets isSelect, and OnExit is what
 * clears it.
 */
#include "framework/mainmap/JumpSceneComponent.h"

#include "engine/anim/Tween.h"

namespace rt {

void JumpSceneComponent::OnDown(Object&) {
    tween::Scale(Entity(), kPressed, kPressSeconds);
    isSelect = true;
}

void JumpSceneComponent::OnExit(Object&) {
    tween::Scale(Entity(), {1, 1, 1}, kPressSeconds);
    isSelect = false;
}

void JumpSceneComponent::OnUp(Object&) { tween::Scale(Entity(), {1, 1, 1}, kPressSeconds); }

}  // namespace rt
