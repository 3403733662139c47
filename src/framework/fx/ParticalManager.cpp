/*
 * Makes an instance of a built-in template, places it under a parent and, unless it loops, ties
 * its lifetime to a timed sequence.
 */
#include "framework/fx/ParticalManager.h"

#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/assets/Resources.h"

namespace rt {

ParticleSystem& ParticalManager::Play(const std::string& path, Object& parent, Vec3 localPosition, float seconds,
                                      bool loop) {
    const Ref<Object> particleTemplate = resources::Load<Object>(path);
    if (!particleTemplate) throw std::runtime_error("there is no particle template " + path);
    const Ref<Object> instance = Instantiate(*particleTemplate);
    instance->SetParent(parent);
    const Ref<ParticleSystem> particles = instance->GetComponentInChildren<ParticleSystem>();
    if (!particles) {
        // Without this the useless instance would stay under `parent` after the throw.
        DestroyNow(instance);
        throw std::runtime_error("the template " + path + " has no particle system");
    }
    particles->Play();
    instance->SetLocalPosition(localPosition);
    // Destruction hangs on the kill, not on completion, so the instance goes whether the wait runs
    // out or is cut short.
    if (!loop) {
        // A room's entry and exit kill every tween, and so end the wait early.
        tween::NewSequence(instance).AppendInterval(seconds).OnKill({instance, [instance] { Destroy(instance); }});
    }
    return *particles;
}

}  // namespace rt
