#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

class FireHydrantComponent;

/// A fire prop: flames and their crackle that come and go with all the room's other fire props
/// (`FireHydrantComponent`).
class FireControlObject final : public BaseBehaviour {
public:
    std::string skeletonName;  ///< The animation that loops while it burns.
    Ref<SkeletonAnimation> skeleton;
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;  ///< Empty means every release.
    Ref<AudioSource> source;                 ///< On the prop itself, found when created.
    Ref<FireHydrantComponent> fireHydrantComponent;

    void Fields(FieldVisitor& field) override;

    /// Burns: the sound loops and the flames show and loop.
    void PlayEffect();
    /// Goes out: the sound stops and the flames are emptied and hidden.
    void StopEffect();
    void OnTouch();

private:
    void OnCreate() override;
    /// When a member goes, the registry goes with it; the others keep as they are and ignore touches.
    void OnDisable() override;
};

}  // namespace rt
