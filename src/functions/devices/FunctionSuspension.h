#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A rack of hooks: what is hung on it becomes a child of `plat` and hangs from the hook of its place in that list.
class FunctionSuspension final : public BaseBehaviour {
public:
    static constexpr int kDefaultHooks = 4;

    int SuspensionNum = 0;                 ///< How many hooks the free-hook search knows of.
    std::vector<Vec3> SuspensionPosition;  ///< Their points, spread along the rack's picture.
    std::vector<int> SuspensionState;      ///< 1 where a hook is taken.
    std::vector<Ref<Object>> mounts;       ///< The hooks that hung things hang from, in order.
    Ref<Object> plat;                      ///< The parent of what hangs on the rack.

    void Fields(FieldVisitor& field) override;

    /// Lays out `Num` free hook points evenly along the width of the rack's picture.
    void SetBeing(int Num);
    /// Hangs `child` on the rack: it goes under `plat` and every hung thing is hung again in order.
    void SetChild(Object& child);
    /// Hangs the i-th child of `plat` from the i-th hook, its top at the hook.
    void SortChild();
    /// Takes the free hook point nearest to `TargetV3`; false, with `NearestPos` at the origin, when none is free.
    bool GetBestV3(Vec3 TargetV3, Vec3& NearestPos);

private:
    void OnCreate() override { SetBeing(kDefaultHooks); }
};

}  // namespace rt
