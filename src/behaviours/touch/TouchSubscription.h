#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "interaction/touch/InputState.h"

namespace rt {

class ObjectStateComponent;

/// How the touch behaviours hear their touch object: once per instance, from `OnCreate`, never undone. A touch object
/// without an `ObjectStateComponent` hears nothing, and neither does a number outside the eight touch events.
namespace touch {

/// The event of that name on the touch object's state machine, or null.
Event<>* EventOf(ObjectStateComponent& state, ObjectStateType type);

/// False when nothing was subscribed.
bool Subscribe(Ref<Object> goTouch, ObjectStateType type, Callback<> handler);

/// One subscription per entry; `whenEmpty` for an empty list.
void SubscribeEach(Ref<Object> goTouch, const std::vector<ObjectStateType>& types, Callback<> handler,
                   ObjectStateType whenEmpty = ObjectStateType::kUp);

/// As `SubscribeEach`, writing for each entry "BoSke===>" and `owner`'s name to the log, and after a drag's begin or
/// end which of the two it was: the props with a list of touch events trace this way.
void SubscribeEachTraced(Ref<Object> goTouch, const std::vector<ObjectStateType>& types, Callback<> handler,
                         const Object& owner, ObjectStateType whenEmpty);

/// The pointer through the main camera, with z 0.
Vec3 PointerInWorld();

/// Plays the effect of that id at the x and y of `at`, with nothing to follow.
void PlayEffect(const std::string& effect, Vec3 at);

}  // namespace touch
}  // namespace rt
