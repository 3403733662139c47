#pragma once

#include "engine/scene/Object.h"

namespace rt {

/// The two content roots, under `GameObjectPool::Parent()`. Each is made on first use, and again if it was destroyed.
class GameObjectRoot {
public:
    /// "rootScene": every unit placed in a room lies below it.
    static Object& RootScene();
    /// "rootMainScene": the main map's content.
    static Object& RootMainScene();
};

}  // namespace rt
