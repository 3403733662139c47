/*
 * Creates a unit once a tween sequence has waited durationTime.
 */
#include "behaviours/touch/BoCreate.h"

#include "behaviours/touch/CreateUnitAt.h"

namespace rt {

void BoCreate::Play(std::int64_t id, Ref<Object> pare, Ref<Object> at) {
    // Captured by value, so each wait keeps its own arguments.
    seq = tween::NewSequence(this).AppendInterval(durationTime).AppendCallback([id, pare, at] {
        CreateUnitAt(id, pare, at);
    });
}

}  // namespace rt
