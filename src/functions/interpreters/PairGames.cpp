// Pair cases of games: a hockey stick that hits the puck.
#include "functions/interpreters/PairCases.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt::pair {
namespace {

/// A puck flies off twice as fast as the stick that hits it.
constexpr float kHitBoost = 2;

}  // namespace

void Hit(const PairCall& call) {
    const Ref<ObjectDragRealComponent> stick = call.trigger.GetComponent<ObjectDragRealComponent>();
    const Ref<ObjectDragRealComponent> puck = call.beTrigger.GetComponent<ObjectDragRealComponent>();
    if (stick && puck) puck->speed = kHitBoost * stick->speed;
}

}  // namespace rt::pair
