/*
 * Sets up a helper `BoOnceMove` that does the gliding.
 */
#include "behaviours/touch/BoMove.h"

#include "framework/core/Init.h"

namespace rt {

void BoMove::OnCreate() {
    if (Scene::Current().Name() != Init::kSceneName) return;
    onceMove = Entity().AddComponent<BoOnceMove>();
    onceMove->goTarget = goTarget;
    touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoMove::OnTouchUp});
    // Glides to the place `isOpen` starts with, callback included.
    Play();
}

}  // namespace rt
