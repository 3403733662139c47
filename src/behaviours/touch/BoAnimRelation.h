#pragma once

#include <vector>

#include "behaviours/touch/BoOnceAnimRelation.h"

namespace rt {

/// Opens and closes with each tap what a door or lid lets the finger reach: colliders off while it swings, then on
/// when open, or off when shut.
class BoAnimRelation final : public BaseBehaviour {
public:
    bool isOpen = false;
    Ref<Object> goTouch;
    float openDurationTime = 0, closeDurationTime = 0;
    std::vector<Ref<Object>> goClliders;
    Ref<BoOnceAnimRelation> onceRelationColid;  ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("isOpen", isOpen);
        field("goTouch", goTouch);
        field("openDurationTime", openDurationTime);
        field("closeDurationTime", closeDurationTime);
        field("goClliders", goClliders);
    }

    void Play() {
        if (onceRelationColid) onceRelationColid->Play(isOpen, isOpen ? openDurationTime : closeDurationTime);
    }

private:
    void OnCreate() override {
        onceRelationColid = Entity().AddComponent<BoOnceAnimRelation>();
        onceRelationColid->goClliders = goClliders;
        touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &BoAnimRelation::OnTouchUp});
        Play();
    }
    void OnTouchUp() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
