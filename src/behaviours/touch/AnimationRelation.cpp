/*
 * Adds a helper component at creation, hands it the objects and applies the starting state.
 */
#include "behaviours/touch/AnimationRelation.h"

#include "engine/scene/Scene.h"
#include "framework/core/Init.h"

namespace rt {

void AnimationRelation::OnCreate() {
    if (Scene::Current().Name() != Init::kSceneName) return;
    onceRelation = Entity().AddComponent<BoOnceAnimationRelation>();
    // Must come before Play, which acts through the helper.
    onceRelation->relation = relation;
    touch::SubscribeEachTraced(goTouch, touchType, {this, &AnimationRelation::OnTouch}, Entity(), ObjectStateType::kUp);
    Play();
}

}  // namespace rt
