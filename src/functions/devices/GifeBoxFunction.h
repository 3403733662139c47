#pragma once

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A wrapped form, a gift box or an ice block, and the thing inside it.
class GifeBoxFunction final : public BaseBehaviour {
public:
    Ref<Object> TargetGame;  ///< The wrapped thing.

    void Fields(FieldVisitor& field) override { field("TargetGame", TargetGame); }

    void SetAwake(Ref<Object> target) { TargetGame = target; }
    /// The thing inside takes the box's place, and the box hides.
    void ChangeToTarget();
};

}  // namespace rt
