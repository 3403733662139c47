/*
 * Passes effects on to the shared `EffectsManager`, at a given point or at the pointer.
 */
#include "behaviours/touch/BoOnceEffect.h"

#include "framework/fx/EffectsManager.h"

namespace rt {
namespace {

// An effect asked for while there is no manager is dropped, not kept for later.
void PlayEffect(const std::string& effect, Vec3 at) {
    if (EffectsManager::Inst) EffectsManager::Inst->Play(effect, at);
}

}  // namespace

void BoOnceEffect::Play(const std::string& effect, Vec3 pos) { PlayEffect(effect, pos); }
void BoOnceCustomEffect::Play(const std::string& effect) { PlayEffect(effect, touch::PointerInWorld()); }
void BoEffectByCount::Play(const std::string& effect, Vec3 pos) { PlayEffect(effect, pos); }

}  // namespace rt
