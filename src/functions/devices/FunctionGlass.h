#pragma once

#include "engine/anim/Animator.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

class MouseEvent;

/// A glass pane, a window or a shower screen, that a touch slides open and the next one shut.
class FunctionGlass final : public BaseBehaviour {
public:
    int Side = 0, G_Type = 0;  ///< Kept for the templates.
    Ref<Animator> Ani;
    bool AutoCase = false;  ///< Open: the next touch plays the closing state.

    void Fields(FieldVisitor& field) override {
        field("Side", Side);
        field("G_Type", G_Type);
        field("Ani", Ani);
        field("AutoCase", AutoCase);
    }

    /// The release on the glass: state "0" opens, "1" closes.
    void AutoOpen(Object& touched);
    /// A drag on the glass does nothing.
    void SetPlay(Object& touched);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<MouseEvent> relay_;
};

}  // namespace rt
