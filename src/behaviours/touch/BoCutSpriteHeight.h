#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Shortens a sliced picture by a step a tap, until it is no taller than a least height: a bar of soap, a candle.
class BoCutSpriteHeight final : public BaseBehaviour {
public:
    Ref<Object> goTouch;
    Ref<SpriteRenderer> spr;  ///< Sliced, drawn at its `size`.
    float onceHeight = 0;     ///< World units off with each tap.
    float minHeight = 0;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("spr", spr);
        field("onceHeight", onceHeight);
        field("minHeight", minHeight);
    }

    /// The last cut may end below `limitHeight`.
    void Play(Ref<SpriteRenderer> sprite, float cutHeight, float limitHeight) {
        if (sprite && sprite->size.y > limitHeight) sprite->size.y -= cutHeight;
    }

private:
    void OnCreate() override;
    void OnTouchUp() { Play(spr, onceHeight, minHeight); }
};

}  // namespace rt
