/*
 * Builds the sequence of rotations, one step per angle, that belongs to `owner`. The caller
 * supplies the arcs, which set only how long the steps last.
 */
#include "behaviours/touch/Swinging.h"

namespace rt {

Sequence SwingThrough(Component& owner, Ref<Object> part, const std::vector<float>& angles,
                      const std::vector<float>& arcs, float speed) {
    Sequence swing = tween::NewSequence(&owner);
    // Without a speed the swing would never end.
    if (!part || speed <= 0) return swing;
    // Stops at the shorter list. An arc of 30 at speed 60 makes a step of half a second.
    for (std::size_t i = 0; i < angles.size() && i < arcs.size(); ++i) {
        swing.Append(tween::LocalRotate(part, Vec3(0, 0, angles[i]), arcs[i] / speed));
    }
    // An even pace within each step, to match durations worked out from a constant speed.
    swing.SetEase(Ease::kLinear);
    return swing;
}

}  // namespace rt
