/*
 * While the tube is dragged, each update checks whether its mouth overlaps the cup's own drag
 * area. If it does, a tilt there and back starts, and the cup is given this tube's colour and
 * animation name and marked full. The running sequence is the shared state: it holds off the next
 * pour, and OnDragEnd uses it to tell whether a tilt was cut short.
 */
#include "behaviours/lab/BoTestTube.h"

#include <algorithm>

#include "behaviours/lab/BoTestTubeCup.h"
#include "behaviours/touch/TouchSubscription.h"
#include "engine/physics/Physics.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitManager.h"

namespace rt {

namespace {
constexpr const char* kDragLayer = "Drag";
constexpr const char* kDragKey = "drag";
}  // namespace

void BoTestTube::OnCreate() {
    touch::Subscribe(goTouch, ObjectStateType::kUpdateDrag, {this, &BoTestTube::OnUpdateDrag});
    touch::Subscribe(goTouch, ObjectStateType::kDragEnd, {this, &BoTestTube::OnDragEnd});
}

void BoTestTube::OnUpdateDrag() {
    // A tilt in progress blocks another pour, so a tube held in place pours once per 1 + 1 = 2
    // seconds.
    if (seq.IsActive() || !colid || !UnitManager::Inst) return;
    const std::vector<Ref<Collider2D>> touched = physics::OverlapCollider(*colid, Layer(kDragLayer));
    if (touched.empty()) return;
    // Only the first cup of the room is ever poured into.
    const Ref<Unit> cupUnit = UnitManager::Inst->GetUnitByAsset(BoTestTubeCup::kAssetId);
    if (!cupUnit) return;
    const Ref<NamedReferences> parts = cupUnit->GetComponent<NamedReferences>();
    const Ref<Collider2D> cupArea = parts && parts->ContainsKey(kDragKey) ? parts->Get<Collider2D>(kDragKey) : nullptr;
    // Meeting something else on the drag layer is not enough: the cup's area must be among the
    // colliders found.
    if (!cupArea || std::ranges::find(touched, cupArea) == touched.end()) return;
    const Ref<BoTestTubeCup> cup = cupUnit->GetComponent<BoTestTubeCup>();
    if (!cup) return;

    seq = tween::NewSequence(this)
              .Append(tween::LocalRotate(Entity(), kTippedDegrees, kTipSeconds))
              .Append(tween::LocalRotate(Entity(), Vec3(0), kTipSeconds));
    cup->SetWater(color);
    cup->SetSkeName(skeName);
    cup->SetFull(true);
}

void BoTestTube::OnDragEnd() {
    // A finished tilt has already brought the tube back to zero, so only one cut short needs its
    // angle reset.
    if (!seq.IsActive()) return;
    seq.Kill();
    Entity().SetLocalEulerAngles(Vec3(0));
}

}  // namespace rt
