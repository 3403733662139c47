/*
 * Keeps two separate sets of hooks. SetBeing computes positions with a taken flag each, which
 * GetBestV3 searches and reserves, while SetChild and SortChild hang the children of plat from the
 * objects in mounts and do not touch those flags.
 */
#include "functions/devices/FunctionSuspension.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// A hook further than this from the point asked about is not offered.
constexpr float kFarthestHook = 100000;
/// The hooks' row is this much narrower than the picture.
constexpr float kHookInset = 0.1f;

}  // namespace

// Starts afresh, so all hooks become free again. A count of 0 or less leaves both lists empty and
// skips the division below.
void FunctionSuspension::SetBeing(int count) {
    SuspensionNum = count;
    SuspensionPosition.assign(static_cast<std::size_t>(std::max(count, 0)), Vec3(0));
    SuspensionState.assign(SuspensionPosition.size(), 0);
    const Ref<SpriteRenderer> picture = unit_parts::Sprite(Entity());
    const float width = picture ? picture->LocalBounds().Size().x : 0;
    for (int hook = 0; hook < count; ++hook) {
        // With a width of 4 and four hooks, x runs -1.95, -0.95, 0.05, 1.05; without a picture the
        // width is 0 and all of them share 0.05.
        SuspensionPosition[static_cast<std::size_t>(hook)].x =
            (kHookInset - width) / 2 + static_cast<float>(hook) * width / static_cast<float>(count);
    }
}

void FunctionSuspension::SetChild(Object& child) {
    if (!plat) return;
    child.SetParent(*plat);
    SortChild();
}

void FunctionSuspension::SortChild() {
    if (!plat) return;
    log::Debug("{}", plat->ChildCount());
    // Children beyond the number of mounts keep their position.
    for (int index = 0; index < plat->ChildCount() && index < static_cast<int>(mounts.size()); ++index) {
        Object& hung = plat->Child(index);
        const Ref<BoxCollider2D> box = unit_parts::PartOf<BoxCollider2D>(hung, "drag");
        const float height = box ? box->Size().y : 0;
        log::Debug("{}", height);
        if (const Ref<Object>& hook = mounts[static_cast<std::size_t>(index)]) {
            // Lowered by the height of its "drag" box, so that a thing whose origin is at its
            // bottom has its top at the hook; without a box the origin itself goes there.
            hung.SetPosition(hook->Position() - Vec3(0, height, 0));
        }
    }
}

// The target is compared with the positions as SetBeing made them, so it must be given in that
// same space. On a tie the earlier hook wins.
bool FunctionSuspension::GetBestV3(Vec3 target, Vec3& nearest) {
    nearest = Vec3(0);
    // The list's size stands for no hook chosen yet.
    std::size_t best = SuspensionState.size();
    float bestDistance = kFarthestHook;
    bool examined = false;
    for (std::size_t hook = 0; hook < SuspensionState.size() && hook < SuspensionPosition.size(); ++hook) {
        if (SuspensionState[hook] != 0) continue;
        examined = true;
        const float distance = glm::distance(SuspensionPosition[hook], target);
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = hook;
    }
    if (best < SuspensionState.size()) {
        nearest = SuspensionPosition[best];
        SuspensionState[best] = 1;
    }
    // True once a free hook was looked at, even if it lay beyond kFarthestHook; then nearest stays
    // zero and no hook is taken.
    return examined;
}

}  // namespace rt
