#pragma once

#include <string>

#include "behaviours/props/SkeletonClone.h"
#include "behaviours/touch/TouchSubscription.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Plays a copy of a skeleton once at the finger with each tap: a splash, a puff of bubbles.
class BoCloneSke final : public BaseBehaviour {
public:
    Ref<SkeletonAnimation> ske;
    std::string skeName;
    Ref<Object> goTouch;

    void Fields(FieldVisitor& field) override {
        field("ske", ske);
        field("skeName", skeName);
        field("goTouch", goTouch);
    }

private:
    void OnCreate() override { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoCloneSke::OnTouchUp}); }
    void OnTouchUp() {
        const Ref<Object> parent = ske ? ske->Entity().Parent() : nullptr;
        if (parent) CloneSkeleton(ske, *parent, touch::PointerInWorld(), skeName);
    }
};

}  // namespace rt
