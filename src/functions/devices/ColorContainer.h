#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The liquid that a container shows, and the steam or bubbles over it.
class ColorContainer final : public BaseBehaviour {
public:
    Ref<SpriteRenderer> SPRenderer;  ///< Shows the liquid.
    std::vector<Ref<ParticleSystem>> effects;

    void Fields(FieldVisitor& field) override {
        field("SPRenderer", SPRenderer);
        field("effects", effects);
    }

    /// Shows the liquid in that colour; its effects stay as they are.
    void ChangeColor(Color color);
    /// Hides the effects, then the liquid.
    void HideColor();
    void ChangeEffect();
    void AddEffect(Ref<ParticleSystem> particles) { effects.push_back(particles); }
    int GetEffectLength() const { return static_cast<int>(effects.size()); }

private:
    /// A container starts empty.
    void OnStart() override { HideColor(); }
};

}  // namespace rt
