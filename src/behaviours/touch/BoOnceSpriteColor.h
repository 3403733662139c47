/*
 * Writes one colour into a list of renderers on a tap. The old colours are not kept, so nothing
 * here can turn the tint back.
 */
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Tints renderers with one colour when its touch object is tapped.
class BoOnceSpriteColor final : public BaseBehaviour {
public:
    std::vector<Ref<SpriteRenderer>> spr;
    Ref<Object> goTouch;
    Color color = kWhite;

    void Fields(FieldVisitor& field) override {
        field("spr", spr);
        field("goTouch", goTouch);
        field("color", color);
    }

    // Overwrites each colour outright, with no blending, and skips empty entries in the list.
    void Play(const std::vector<Ref<SpriteRenderer>>& sps, Color c) {
        for (const Ref<SpriteRenderer>& renderer : sps) {
            if (renderer) renderer->color = c;
        }
    }

private:
    void OnCreate() override;
    void OnTouchUp() { Play(spr, color); }
};

}  // namespace rt
