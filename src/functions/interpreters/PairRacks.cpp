// Pair cases of racks: a thing let go over a rack with a free hook hangs from it.
#include "functions/devices/FunctionSuspension.h"
#include "functions/interpreters/PairCases.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt::pair {

// The drop is not laid down after this case, so a thing that a full rack does not take would stay in the air where it
// was let go: it falls to the floor below instead.
Next HangOnRack(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    const Ref<FunctionSuspension> rack = call.beTrigger.GetComponent<FunctionSuspension>();
    if (!rack || !rack->plat) return Next::kSecondCase;
    if (rack->plat->ChildCount() < static_cast<int>(rack->mounts.size())) {
        rack->SetChild(call.trigger);
    } else if (const Ref<ObjectLayDownComponent> drop = call.trigger.GetComponent<ObjectLayDownComponent>()) {
        drop->MoveToFloor();
    }
    return Next::kSecondCase;
}

}  // namespace rt::pair
