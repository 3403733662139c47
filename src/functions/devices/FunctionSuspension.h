#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A rack with hooks: what is hung on it hangs from the hooks in turn, its top at the hook.
class FunctionSuspension final : public BaseBehaviour {
public:
    int SuspensionNum = 0;                 ///< How many hooks it spaces out.
    std::vector<Vec3> SuspensionPosition;  ///< Those hooks, spread over the width of its picture.
    std::vector<int> SuspensionState;      ///< 1 for a hook that is taken.
    std::vector<Ref<Object>> mounts;       ///< The hooks that things are hung from.
    Ref<Object> plat;                      ///< What is hung hangs below this.

    void Fields(FieldVisitor& field) override {
        field("SuspensionNum", SuspensionNum);
        field("SuspensionPosition", SuspensionPosition);
        field("SuspensionState", SuspensionState);
        field("mounts", mounts);
        field("plat", plat);
    }

    /// Spaces `count` free hooks over the width of the rack's picture.
    void SetBeing(int count);
    /// Hangs the thing on the rack, after those that hang there already.
    void SetChild(Object& child);
    /// Each thing that hangs on the rack goes to its hook, in their order.
    void SortChild();
    /// Takes the free hook nearest `TargetV3`, given in `NearestPos`; false when every hook is taken.
    bool GetBestV3(Vec3 TargetV3, Vec3& NearestPos);

private:
    static constexpr int kHooks = 4;

    void OnCreate() override { SetBeing(kHooks); }
};

}  // namespace rt
