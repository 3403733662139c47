#pragma once

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace rt {

/// Starts particle templates of the built-in resources, such as the steam over a hot cup.
class ParticalManager {
public:
    /// A new instance of the template at `path`, under `parent` at `localPosition`, already emitting. Unless it
    /// loops, it is destroyed after `seconds`, or sooner when all tweens are killed; a looping one is the caller's.
    /// Throws when there is no such template, or it has no particle system.
    static ParticleSystem& Play(const std::string& path, Object& parent, Vec3 localPosition, float seconds, bool loop);
};

}  // namespace rt
