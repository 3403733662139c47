#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Shows another picture in a renderer when its touch object is tapped.
class BoOnceChangeSprite final : public BaseBehaviour {
public:
    Ref<Sprite> sp;
    Ref<SpriteRenderer> sprTarget;
    Ref<Object> goTouch;

    void Fields(FieldVisitor& field) override {
        field("sp", sp);
        field("sprTarget", sprTarget);
        field("goTouch", goTouch);
    }

    void Play(Ref<Sprite> sprite) {
        if (sprTarget) sprTarget->sprite = sprite;
    }

private:
    void OnCreate() override;
    void OnTouchUp() { Play(sp); }
};

}  // namespace rt
