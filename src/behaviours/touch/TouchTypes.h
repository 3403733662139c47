#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "interaction/touch/InputState.h"

namespace rt {

/// How a prop with several touch objects and a list of touch types listens: on each touch object that carries an
/// `ObjectStateComponent`, one subscription per entry of the list, or to `None` when the list is empty. The handler
/// ends with `owner`. With `logged`, each entry writes the prop's name to the debug log, and drag entries say so.
void SubscribeTouchTypes(Object& owner, const std::vector<Ref<Object>>& touchObjects,
                         const std::vector<ObjectStateType>& types, const std::function<void()>& handler,
                         bool logged = true);

}  // namespace rt
