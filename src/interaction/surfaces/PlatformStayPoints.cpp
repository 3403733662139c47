// The stay points of a surface's owner: up to three places at which what is laid on it stands. They are kept by the
// function state of the owner and of the units laid there, which belongs to the layer above, so this stands in a file
// of its own.
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {
namespace {

/// The function state of the surface's owner, when the owner has stay points.
Ref<FunctionCompent> StayPointsOf(const PlatformComponent& surface) {
    const Ref<Unit> owner = surface.unit ? surface.unit : surface.Entity().GetComponentInParent<Unit>();
    const Ref<FunctionCompent> state = owner ? owner->GetComponent<FunctionCompent>() : nullptr;
    return state && state->HadCase(Case::kStayPoints) ? state : nullptr;
}

}  // namespace

void PlatformComponent::TakeStayPoint(Unit& laid) {
    const Ref<FunctionCompent> owner = StayPointsOf(*this);
    if (!owner) return;
    // The unit keeps the point that it holds in its own function state, to give it back when it is taken off.
    FunctionCompent& holder = laid.Entity().GetOrAddComponent<FunctionCompent>();
    const std::optional<FunctionCompent::Seat> seat = owner->GetStay();
    if (!seat) return;
    laid.SetPosition({seat->position.x, seat->position.y, laid.Position().z});
    holder.StayPoint = seat->index;
    holder.IsStay = true;
}

void PlatformComponent::GiveBackStayPoint(Unit& taken) {
    const Ref<FunctionCompent> owner = StayPointsOf(*this);
    const Ref<FunctionCompent> holder = taken.GetComponent<FunctionCompent>();
    if (!owner || !holder || holder->StayPoint == FunctionCompent::kNoStayPoint) return;
    owner->OverStay(holder->StayPoint);
    holder->StayPoint = FunctionCompent::kNoStayPoint;
    holder->IsStay = false;
}

}  // namespace rt
