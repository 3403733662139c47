#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// A toilet: its button flushes and stops, and whatever but a character or monster is dropped into its bowl goes.
class BoClosesTool final : public BaseBehaviour {
public:
    Ref<SkeletonAnimation> skeClosesTool;     ///< "shui" while flushing, "kai" when it stops.
    Ref<AudioSource> adoClosesTool;           ///< The flush.
    Ref<Object> goTouch;                      ///< The flush button.
    Ref<PlatformComponent> platfomComponent;  ///< The bowl.
    bool isOpen = false;                      ///< Flushing.

    void Fields(FieldVisitor& field) override;

private:
    static constexpr const char* kFlushing = "shui";
    static constexpr const char* kStopped = "kai";
    static constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.25f;

    void OnCreate() override;
    void OnButtonUp();
    void Swallow(Unit& laid, PlatformComponent&);

    Sequence pulse_;
    Vec3 restScale_{1};  ///< Its size between pulses; a second thing swallowed mid-pulse starts again from it.
};

}  // namespace rt
