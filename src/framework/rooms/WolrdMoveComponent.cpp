#include "framework/rooms/WolrdMoveComponent.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/units/GameObjectRoot.h"

namespace rt {
namespace {

/// The first bound that the value passes, or the value. A room too narrow to pan stays at its lower bound.
float Limit(float value, float lower, float upper) {
    if (upper <= lower) return lower;
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

}  // namespace

void WolrdMoveComponent::Reset(float width, float) {
    SetIsRun(false);
    const float halfShown = screen::Aspect() * CameraComponent::Inst->camera->orthographicSize;
    minX = halfShown - width;
    maxX = -halfShown;
    SetPos({-halfShown, 0, z});
    SetIsRun(true);
}

void WolrdMoveComponent::ResetX() { GameObjectRoot::RootScene().SetPosition(Vec3(0)); }

Vec3 WolrdMoveComponent::Pos() const { return GameObjectRoot::RootScene().Position(); }

void WolrdMoveComponent::SetPos(Vec3 requested) {
    // A room no wider than the screen has nowhere to go, and stays at its start.
    process = maxX > minX ? 1 - (requested.x - minX) / (maxX - minX) : 0;
    detalPos = Pos() - requested;
    if (onPositionChanged) requested = onPositionChanged(requested);
    if (const Ref<BackgroundComponent> background = BackgroundComponent::Inst) background->OnSunMoonChanged();
    GameObjectRoot::RootScene().SetPosition(
        {Limit(requested.x, minX, maxX), Limit(requested.y, minY, maxY), requested.z});
}

void WolrdMoveComponent::OnPointerDown(Vec3 pointer) { worldPos = pointer; }

void WolrdMoveComponent::OnPointerStay(Vec3 pointer) {
    detal = pointer - worldPos;
    SetPos(Pos() + detal);
    worldPos = pointer;
}

void WolrdMoveComponent::OnPointerUp(Vec3 pointer) {
    detal = pointer - worldPos;
    speed = detal / time::Delta();
}

void WolrdMoveComponent::Glide() {
    const float seconds = time::Delta();
    SetPos(Pos() + speed * seconds);
    speed *= std::pow(kSpeedKeptPerSecond, seconds);
    if (glm::length(speed) < kSlowestGlide) speed = Vec3(0);
}

}  // namespace rt
