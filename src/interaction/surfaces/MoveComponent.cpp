#include "interaction/surfaces/MoveComponent.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace rt {

namespace {

/// Points closer than this have no direction between them.
constexpr float kSamePoint = 0.00001f;
/// Logged with every move, as the game always has.
constexpr int kMoveMark = 2000;

std::string Text(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

}  // namespace

void MoveComponent::StartTo(Vec3 from, Vec3 to, MoveMode) {
    const Vec3 direction = glm::distance(from, to) > kSamePoint ? glm::normalize(to - from) : Vec3(0);
    log::Debug("start Move>>>{}>>>>>{}>>>>>{} >>>>>>{}", Text(from), Text(to), Text(direction), kMoveMark);
    Entity().SetPosition(from);
    // Killing the running move runs its arrival actions, where it stands now.
    if (currentTween.IsActive()) currentTween.Kill();
    currentTween = tween::Move(Entity(), to, kMoveSeconds).OnKill({this, &MoveComponent::Arrive});
}

void MoveComponent::Arrive() {
    // An action may start the next move and add actions of its own: those wait for that move's end.
    const std::vector<Callback<>> arrived = std::exchange(onMoveEnds, {});
    for (const Callback<>& action : arrived) action();
}

}  // namespace rt
