#include "framework/mainmap/WorldRotationComponent.h"

#include <cmath>

#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/mainmap/MainSceneManager.h"

namespace rt {
namespace {

/// A point this close to the hub has no angle to speak of.
constexpr float kAtTheHub = 0.00001f;

float AngleRoundHub(Vec2 point) {
    if (glm::length(point) < kAtTheHub) return 0;
    return std::atan2(point.y, point.x);
}

}  // namespace

void WorldRotationComponent::OnStart() {
    angle = weight == 0 ? 0 : 360 / weight;
    offset = static_cast<float>(angle) * 0.5f;
    perimeter = radius * 2 * kPi;
}

void WorldRotationComponent::OnPointerDown(Vec3 pointerWorld, Vec3 pointerScreen) {
    worldPos = Vec2(pointerWorld);
    screenPos = Vec2(pointerScreen);
    currentX = pointerScreen.x;
    currentTween.Kill();
}

void WorldRotationComponent::OnPointerStay(Vec3 pointerWorld) {
    if (!Init::Inst || Init::Inst->gameConfigData != Init::kWholeMap) return;
    const float swept = AngleRoundHub(Vec2(pointerWorld)) - AngleRoundHub(worldPos);
    Rotation(Entity().LocalEulerAngles() + Vec3(0, 0, swept * kDegreesPerRadian * kFollow));
    worldPos = Vec2(pointerWorld);
}

void WorldRotationComponent::OnPointerUp() {
    if (const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>()) map->PlayWobbleBySceneIndex();
    SpeedRoation();
}

int WorldRotationComponent::IndexAt(float zDegrees) const {
    if (angle == 0 || weight == 0) return 0;
    // Read as the wheel's own angles read, so that a turn past 0 in either direction is one slot, never two.
    const float z = Wrap(zDegrees, 360);
    return (static_cast<int>(z + offset) / angle) % weight;
}

void WorldRotationComponent::Rotation(Vec3 eulerAngles) {
    Entity().SetLocalEulerAngles(eulerAngles);
    const int index = IndexAt(eulerAngles.z);
    // However far the wheel went in one frame, each slot that it passed is told, one step at a time.
    while (index != curIndex) {
        const int d = curIndex - index;
        const int step = std::abs(d) < weight - std::abs(d) ? -(d > 0 ? 1 : -1) : (d > 0 ? 1 : -1);
        const int next = ((curIndex + step) % weight + weight) % weight;
        curIndex = next;
        onIndexChanged(next, step);
    }
}

void WorldRotationComponent::SpeedRoation() {
    speed = Vec2(0);
    if (angle == 0) return;
    const float z = Entity().LocalEulerAngles().z;
    const int target = static_cast<int>(z + offset) / angle * angle;
    eulerAngle = {0, 0, static_cast<float>(target)};
    currentTween = tween::LocalRotate(Entity(), eulerAngle, kSnapSeconds).SetEase(Ease::kOutBack);
}

}  // namespace rt
