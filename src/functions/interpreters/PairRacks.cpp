// Pair cases of racks: a thing let go over a rack with a free hook hangs from it.
#include "functions/devices/FunctionSuspension.h"
#include "functions/interpreters/PairCases.h"

namespace rt::pair {

Next HangOnRack(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    const Ref<FunctionSuspension> rack = call.beTrigger.GetComponent<FunctionSuspension>();
    if (rack && rack->plat && rack->plat->ChildCount() < static_cast<int>(rack->mounts.size())) {
        rack->SetChild(call.trigger);
    }
    return Next::kSecondCase;
}

}  // namespace rt::pair
