#pragma once

#include "engine/scene/Object.h"

namespace rt {

/// The objects that units live under. Each is made on first use, and again if it was destroyed.
class GameObjectRoot {
public:
    /// The parent of the two below.
    static Object& Pool() {
        static Ref<Object> root;
        if (!root) root = Object::Create("GameObjectPool");
        return *root;
    }

    /// Holds the room.
    static Object& RootScene() {
        static Ref<Object> root;
        if (!root) root = Object::Create("rootScene", Pool());
        return *root;
    }

    /// Holds the main map.
    static Object& RootMainScene() {
        static Ref<Object> root;
        if (!root) root = Object::Create("rootMainScene", Pool());
        return *root;
    }
};

}  // namespace rt
