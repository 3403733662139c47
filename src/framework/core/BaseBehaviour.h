#pragma once

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

namespace rt {

/// The base of nearly every component of the game.
class BaseBehaviour : public Component {
public:
    std::int64_t InstanceId = 0;  ///< 0 means disposed. Only a component marked as pooled ever has another.

    bool IsFromPool() const { return isFromPool; }
    void SetIsFromPool(bool fromPool) {
        isFromPool = fromPool;
        if (fromPool && InstanceId == 0) InstanceId = Engine::Current().NewInstanceId();
    }
    bool IsDisposed() const { return InstanceId == 0; }

    Ref<Object> Parent() const { return Entity().Parent(); }
    template <class T>
    Ref<T> GetParent() const {
        return Parent().As<T>();
    }

    void EndInit() {}
    virtual void Dispose() { InstanceId = 0; }

private:
    bool isFromPool = false;
};

}  // namespace rt
