// The pair case that hangs a dropped thing on a rack of hooks.
#include "framework/units/Unit.h"
#include "functions/devices/FunctionSuspension.h"
#include "functions/interpreters/PairCases.h"
#include "interaction/drag/LayDownType.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt::pair {
namespace {

/// Lays the thing down as its drop would have without the rack: on what takes it below the point where it was let
/// go, or on the floor.
void LayDownAsIfNoRack(Object& thing) {
    const Ref<ObjectLayDownComponent> drop = thing.GetComponent<ObjectLayDownComponent>();
    const Ref<Unit> unit = thing.GetComponent<Unit>();
    if (!drop || !unit) return;
    const Vec2 cast = drop->GetCastPos();
    const std::optional<LayDownHit> surface = PlatformHelper::CheckPointCast(cast, *unit);
    drop->DragEnd(surface ? surface->hit : PlatformHelper::CheckRayCast(cast, *unit).hit);
}

}  // namespace

Next HangOnRack(const PairCall& call) {
    if (!call.IsDragEnd()) return Next::kSecondCase;
    const Ref<FunctionSuspension> rack = call.beTrigger.GetComponent<FunctionSuspension>();
    if (!rack || !rack->plat) return Next::kSecondCase;
    if (rack->plat->ChildCount() < static_cast<int>(rack->mounts.size())) {
        rack->SetChild(call.trigger);
        return Next::kSecondCase;
    }
    // Every hook is taken. The drop does not lay down what a rack takes, so without this it would stay in the air
    // where it was let go.
    LayDownAsIfNoRack(call.trigger);
    return Next::kSecondCase;
}

}  // namespace rt::pair
