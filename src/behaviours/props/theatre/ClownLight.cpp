/*
 * Shows and hides a pair of lamps together, skipping a missing one.
 */
#include "behaviours/props/theatre/ClownLight.h"

#include "engine/anim/SkeletonAnimation.h"

namespace rt {

void ClownLight::ShowLight(std::string_view name) {
    for (const Ref<SkeletonAnimation>& light : {leftLight, rightLight}) {
        if (!light) continue;
        // The old tracks go while the lamp may still be hidden, then `name` loops on track 0.
        light->ClearTracks();
        light->Entity().SetActive(true);
        light->SetAnimation(0, name, true);
    }
}

void ClownLight::HideLight() {
    for (const Ref<SkeletonAnimation>& light : {leftLight, rightLight}) {
        if (light) light->Entity().SetActive(false);
    }
}

}  // namespace rt
