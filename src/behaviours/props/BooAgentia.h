#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// A prop that plays one of its three animations, picked at random, with its sound, at every tap.
class BooAgentia final : public BaseBehaviour {
public:
    std::vector<std::string> skeletonNames;
    Ref<SkeletonAnimation> skeleton;
    std::vector<Ref<Object>> goTouchs;
    std::vector<ObjectStateType> touchType;
    Ref<AudioSource> source;

    void Fields(FieldVisitor& field) override;

    void OnTouch();

private:
    static constexpr int kChoices = 3;

    void OnCreate() override;
    Routine EndAfter(float seconds, Ref<SpriteRenderer> picture);
};

}  // namespace rt
