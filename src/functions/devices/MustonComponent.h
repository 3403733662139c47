#pragma once

#include <functional>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A one-shot press listener on a pickable part, such as a fruit on a plant: the first press runs the action with the
/// part, hides the part and removes the listener.
class MustonComponent final : public BaseBehaviour {
public:
    std::function<void(Object&)> Act;  ///< What a press on the part does.

    /// Arms the listener: the part's pointer relay (added when missing) calls `ListenOn` at the next press.
    void SetAwake(std::function<void(Object&)> action);
    void ListenOn(Object& pressed);
};

}  // namespace rt
