#pragma once

#include "engine/scene/Object.h"

namespace rt {

class Game {
public:
    /// The root object "ClientM", which carries every manager. Made on first use, and again if it was destroyed.
    static Object& Scene() {
        static Ref<Object> root;
        if (!root) root = Object::Create("ClientM");
        return *root;
    }

    /// The manager of that type; nothing until start-up has added it.
    template <class T>
    static Ref<T> Manager() {
        return Scene().GetComponent<T>();
    }
};

}  // namespace rt
