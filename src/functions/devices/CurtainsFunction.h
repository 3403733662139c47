#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Curtains that a touch draws open or shut; a touch while they move is not heard.
class CurtainsFunction final : public BaseBehaviour {
public:
    Ref<Animator> Antor;  ///< Found when enabled: the first animator below.
    int NowState = 0;     ///< The animator state played next: 0 or 1.
    bool Running = false;

    void Fields(FieldVisitor& field) override {
        field("Antor", Antor);
        field("NowState", NowState);
        field("Running", Running);
    }

    /// The release on the curtains.
    void DPlay(Object& touched);

private:
    static constexpr float kCheckSeconds = 0.1f;
    /// Past this share of its animation the curtains take a touch again.
    static constexpr float kAlmostDrawn = 0.9f;

    void OnEnable() override;
    Routine WaitDrawn();
};

}  // namespace rt
