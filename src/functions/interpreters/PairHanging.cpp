// The pair case that hangs a dropped thing on a rack of hooks.
#include "framework/units/Unit.h"
#include "functions/devices/FunctionSuspension.h"
#include "functions/interpreters/PairCases.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt::pair {

Next HangOnRack(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    const Ref<FunctionSuspension> rack = call.beTrigger.GetComponent<FunctionSuspension>();
    if (!rack || !rack->plat) return Next::kSecondCase;
    if (rack->plat->ChildCount() < static_cast<int>(rack->mounts.size())) {
        rack->SetChild(call.trigger);
        return Next::kSecondCase;
    }
    // Every hook is taken. The drop leaves what it hangs where it was let go, so this falls to the floor instead of
    // staying in the air beside the rack.
    if (const Ref<ObjectLayDownComponent> drop = call.trigger.GetComponent<ObjectLayDownComponent>())
        drop->MoveToFloor();
    return Next::kSecondCase;
}

}  // namespace rt::pair
