/*
 * Drives a car along its road as an endless chain of straight moves, each preceded by a callback
 * that picks the view. Face turns a step into an angle, and ShowSide or ShowEnd then switches one
 * renderer on and the other off. Either renderer may be absent.
 */
#include "framework/mainmap/CarComponent.h"

#include <cmath>

namespace rt {

void CarComponent::PlayMove() {
    if (vecArr.empty()) return;
    Entity().SetLocalPosition(vecArr[0]);
    Sequence drive = tween::NewSequence(this);
    for (std::size_t i = 1; i < vecArr.size(); ++i) {
        const Vec3 from = vecArr[i - 1], to = vecArr[i];
        // Depth is left out: (0, 0) to (3, 4) at speed 2 takes 5 / 2 = 2.5 seconds. `speed` must
        // not be 0.
        const float seconds = glm::distance(Vec2(from), Vec2(to)) / static_cast<float>(speed);
        drive.AppendCallback(std::function<void()>([this, from, to] { Face(from, to); }));
        drive.Append(tween::LocalMove(Entity(), to, seconds).SetEase(Ease::kLinear));
    }
    drive.SetLoops(kEndless);
    currentPathTween = drive;
}

void CarComponent::Face(Vec3 from, Vec3 to) {
    // The result runs from -180 to 180, so leftward steps lie at both ends and need two tests. (1,
    // 1) gives 45 and the back, (1, -1) gives -45 and the plain side, (-1, -1) gives -135 and the
    // front.
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
    // Leftwards the side view is mirrored; steeply up or down the map a car shows its back or its front.
    if (degrees >= 90 || degrees < -150) {
        ShowSide(true);
    } else if (degrees >= 30) {
        ShowEnd(spUp);
    } else if (degrees >= -90) {
        ShowSide(false);
    } else {
        ShowEnd(spBottom);
    }
}

void CarComponent::ShowSide(bool mirrored) {
    if (skeCar) {
        skeCar->Entity().SetActive(true);
        skeCar->Entity().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
    }
    if (sprCar) sprCar->Entity().SetActive(false);
}

void CarComponent::ShowEnd(const Ref<Sprite>& view) {
    if (sprCar) {
        sprCar->sprite = view;
        sprCar->Entity().SetActive(true);
    }
    if (skeCar) skeCar->Entity().SetActive(false);
}

}  // namespace rt
