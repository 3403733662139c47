#include "functions/devices/FunctionSuspension.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// The first hook point stands half of this in from the left edge of a picture centred on the rack.
constexpr float kHookMargin = 0.1f;
/// A hook farther than this from the point asked about is never taken.
constexpr float kFarthestHook = 100000;

/// How far below its hook a hung thing's origin goes: the height of its touch box, as it is at rest.
float HangingDrop(const Object& hung) {
    const Ref<Collider2D> outline = unit_parts::DragCollider(hung);
    const Ref<BoxCollider2D> box = outline ? outline->Entity().GetComponent<BoxCollider2D>() : nullptr;
    const float height = box ? box->Size().y : 0;
    log::Debug("{}", height);
    return height;
}

}  // namespace

void FunctionSuspension::Fields(FieldVisitor& field) {
    field("SuspensionNum", SuspensionNum);
    field("SuspensionPosition", SuspensionPosition);
    field("SuspensionState", SuspensionState);
    field("mounts", mounts);
    field("plat", plat);
}

void FunctionSuspension::SetBeing(int Num) {
    SuspensionNum = Num;
    SuspensionPosition.assign(Num, Vec3(0));
    SuspensionState.assign(Num, 0);
    const Ref<SpriteRenderer> picture = unit_parts::Sprite(Entity());
    const float width = picture ? picture->WorldBounds().Size().x : 0;
    for (int i = 0; i < Num; ++i) SuspensionPosition[i].x = (kHookMargin - width) / 2 + i * width / Num;
}

void FunctionSuspension::SetChild(Object& child) {
    // Hung things are drawn in the order they hang, the last in front: the surfaces' sorting by height would reorder
    // them, and so move them from hook to hook.
    child.SetParent(plat);
    SortChild();
}

void FunctionSuspension::SortChild() {
    if (!plat) return;
    log::Debug("{}", plat->ChildCount());
    for (int i = 0; i < plat->ChildCount() && i < static_cast<int>(mounts.size()); ++i) {
        Object& hung = plat->Child(i);
        if (!mounts[i]) continue;
        Vec3 at = mounts[i]->Position();
        at.y -= HangingDrop(hung);
        hung.SetPosition(at);
    }
}

bool FunctionSuspension::GetBestV3(Vec3 TargetV3, Vec3& NearestPos) {
    NearestPos = Vec3(0);
    int nearest = -1;
    float nearestDistance = kFarthestHook;
    bool anyFree = false;
    for (std::size_t i = 0; i < SuspensionPosition.size() && i < SuspensionState.size(); ++i) {
        if (SuspensionState[i] != 0) continue;
        anyFree = true;
        const float distance = glm::distance(SuspensionPosition[i], TargetV3);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(i);
        }
    }
    if (nearest >= 0) {
        NearestPos = SuspensionPosition[nearest];
        SuspensionState[nearest] = 1;
    }
    return anyFree;
}

}  // namespace rt
