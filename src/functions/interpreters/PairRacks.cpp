// Pair cases of racks: a thing let go over a rack with a free hook hangs from it.
#include "framework/units/Unit.h"
#include "functions/devices/FunctionSuspension.h"
#include "functions/interpreters/PairCases.h"
#include "interaction/drag/LayDownType.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt::pair {
namespace {

/// Lays the thing down as its drop would have done without the rack: on what takes it below the point where it was
/// let go, else on the floor. Straight to the floor would put it behind whatever stands under the rack, out of reach.
void LayDownAsIfNoRack(Object& thing) {
    const Ref<ObjectLayDownComponent> drop = thing.GetComponent<ObjectLayDownComponent>();
    const Ref<Unit> unit = thing.GetComponent<Unit>();
    if (!drop || !unit) return;
    const Vec2 cast = drop->GetCastPos();
    const std::optional<LayDownHit> surface = PlatformHelper::CheckPointCast(cast, *unit);
    drop->DragEnd(surface ? surface->hit : PlatformHelper::CheckRayCast(cast, *unit).hit);
}

}  // namespace

// The drop is not laid down after this case, so a thing that a full rack does not take would stay in the air where it
// was let go: it is laid down below instead.
Next HangOnRack(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    const Ref<FunctionSuspension> rack = call.beTrigger.GetComponent<FunctionSuspension>();
    if (!rack || !rack->plat) return Next::kSecondCase;
    if (rack->plat->ChildCount() < static_cast<int>(rack->mounts.size())) {
        rack->SetChild(call.trigger);
    } else {
        LayDownAsIfNoRack(call.trigger);
    }
    return Next::kSecondCase;
}

}  // namespace rt::pair
