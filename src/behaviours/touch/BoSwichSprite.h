#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Steps a renderer through a round of pictures, one a tap, while it may be touched.
class BoSwichSprite final : public BaseBehaviour {
public:
    std::vector<Ref<Sprite>> sps;
    Ref<SpriteRenderer> sprTarget;
    Ref<Object> goTouch;
    int idx = 0;
    bool CanTouch = true;  ///< Taps do nothing while false.

    void Fields(FieldVisitor& field) override {
        field("sps", sps);
        field("sprTarget", sprTarget);
        field("goTouch", goTouch);
        field("idx", idx);
        field("CanTouch", CanTouch);
    }

    /// Shows the picture at `idx`.
    void ShowSp() {
        if (sprTarget && idx >= 0 && idx < static_cast<int>(sps.size())) sprTarget->sprite = sps[idx];
    }

private:
    void OnCreate() override;
    void OnTouchUp() {
        if (!CanTouch || sps.empty()) return;
        idx = (idx + 1) % static_cast<int>(sps.size());
        ShowSp();
    }
};

}  // namespace rt
