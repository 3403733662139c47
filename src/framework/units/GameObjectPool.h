#pragma once

#include <deque>

#include "engine/core/Task.h"
#include "engine/scene/Object.h"

namespace rt {

/// The spare instances of one template. They wait, inactive, under the hidden root.
class GameObjectPool {
public:
    /// Makes one spare instance at once.
    explicit GameObjectPool(Object& templateObject);

    /// "GameObjectPool": the common root of the pools, the content roots and a dragged unit.
    static Object& Parent();
    /// "HideGameObjectPool": inactive, so that what waits under it is too.
    static Object& HideParent();

    Ref<Object> Template() const { return gameObject; }

    /// The oldest spare instance, or a new one. It stays under the hidden root.
    Object& Fetch();
    /// The same, moved under `Parent()` with its world placement.
    Object& Fetch(bool);
    /// Takes an instance back: it is spare and hidden before the first pause.
    Task<> Recycle(Ref<Object> instance);
    /// Destroys every spare instance; the template stays.
    Task<> Clear();

private:
    Ref<Object> gameObject;
    std::deque<Ref<Object>> pool;
};

}  // namespace rt
