#pragma once

#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {

/// The tooth fairy: she bobs up and down in the air, and let go she stays hovering where she is, unless there is
/// nothing at all below her. A tooth given to her goes into her mouth, and something comes back out.
class ToothFairy final : public ObjectDragRealComponent {
public:
    static constexpr float kBobSeconds = 2;  ///< Up, and as long down again.

    Ref<SpriteRenderer> sprToothFairy;  ///< Her body, which bobs.
    Ref<SpriteRenderer> sprMouth;
    Ref<Sprite> spOpenMouth, spCloseMouth;
    float maxY = 1, minY = -1;  ///< How high and low the body bobs, in local units.
    Sequence seq;

    ToothFairy() { t = 0.4f; }

    void Fields(FieldVisitor& field) override {
        field("sprToothFairy", sprToothFairy);
        field("sprMouth", sprMouth);
        field("spOpenMouth", spOpenMouth);
        field("spCloseMouth", spCloseMouth);
        field("maxY", maxY);
        field("minY", minY);
    }

    /// She stays in the air where she is let go; with neither floor nor a surface below she goes to the floor.
    void LayDown() override;

    void ShowMouth(bool open);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
