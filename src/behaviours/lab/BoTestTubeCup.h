#pragma once

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The lab cup: test tubes pour their liquid into it, and it bubbles while full until a lit lamp boils it dry.
class BoTestTubeCup final : public BaseBehaviour {
public:
    static constexpr std::int64_t kAssetId = 4101;  ///< The one template that tubes pour into and lamps boil.

    Ref<SkeletonAnimation> ske;
    Ref<SpriteRenderer> water;  ///< The liquid.
    Ref<AudioSource> ado;
    Ref<ParticleSystem> particle;  ///< Shown while full.
    bool isFull = false;
    std::string skeName;  ///< What plays when the liquid boils away.

    void Fields(FieldVisitor& field) override {
        field("ske", ske);
        field("water", water);
        field("ado", ado);
        field("particle", particle);
        field("skeName", skeName);
    }

    void SetWater(Color color);
    void SetSkeName(const std::string& name) { skeName = name; }
    void SetFull(bool full);
    /// The boiling away: the animation of the last liquid poured in, with its sound.
    void Play();
};

}  // namespace rt
