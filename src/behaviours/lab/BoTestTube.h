#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/physics/Collider2D.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A test tube: held over the lab cup it tips, pours its liquid in, and rights itself, every two seconds for as long
/// as it stays there.
class BoTestTube final : public BaseBehaviour {
public:
    Ref<Collider2D> colid;  ///< The tube's mouth, which must meet the cup.
    Color color = kWhite;   ///< Its liquid.
    std::string skeName;    ///< How the cup boils this liquid away.
    Ref<Object> goTouch;
    Sequence seq;  ///< The tip and back, while it runs.

    void Fields(FieldVisitor& field) override {
        field("colid", colid);
        field("color", color);
        field("skeName", skeName);
        field("goTouch", goTouch);
    }

    void OnUpdateDrag();
    void OnDragEnd();

private:
    static constexpr Vec3 kTippedDegrees{0, 0, 30};
    static constexpr float kTipSeconds = 1;

    void OnCreate() override;
};

}  // namespace rt
