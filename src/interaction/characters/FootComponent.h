#pragma once

#include <array>

#include "engine/render/SpriteRenderer.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A character's two legs: standing or seated, and turned by the swing of a drag.
class FootComponent final : public BaseBehaviour {
public:
    Ref<SpriteRenderer> LeftFoot, RightFoot;
    Ref<Object> LeftFootRoot, RightFootRoot;  ///< The pivots that turn the legs.
    /// [0] the straight foot, as the template shows it on the left; [1] the seated foot. Both feet take these.
    std::array<Ref<Sprite>, 2> AllFoot;

    /// Turns both legs by these Euler angles, left first.
    void DragRotate(Vec3 RotateNum);
    /// The same, right first.
    void DragEndAction(Vec3 RotatePos);
    /// Both legs straight.
    void RestDrag();
    /// Standing feet.
    void Rest();
    /// Seated feet.
    void ChangeSit();

private:
    static constexpr int kStanding = 0, kSeated = 1;

    void OnCreate() override;
    void Show(int pose);
};

}  // namespace rt
