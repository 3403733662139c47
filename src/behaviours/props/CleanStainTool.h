#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/scene/Component.h"

namespace rt {

/// The mop: dragged over a stain, it fades it a little in every frame until the stain is gone, after about 20
/// frames of wiping.
class CleanStainTool final : public Component {
public:
    Ref<Object> goTouch;
    Ref<Collider2D> colid;  ///< What wipes.

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("colid", colid);
    }

    void OnUpdateDrag();

private:
    static constexpr float kFadePerFrame = 0.05f;
    static constexpr float kGoneAlpha = 0.01f;

    void OnCreate() override;
};

}  // namespace rt
