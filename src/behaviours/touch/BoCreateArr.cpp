/*
 * Creates a unit after a wait, under the marker's own parent.
 */
#include "behaviours/touch/BoCreateArr.h"

#include "behaviours/touch/CreateUnitAt.h"

namespace rt {

void BoCreateArr::Play(std::int64_t id, Ref<Object> at) {
    // Read at the tap, not when the wait ends.
    const Ref<Object> parent = at ? at->Parent() : nullptr;
    seq = tween::NewSequence(this).AppendInterval(durationTime).AppendCallback([id, parent, at] {
        CreateUnitAt(id, parent, at);
    });
}

}  // namespace rt
