/*
 * Hands out instances of one template from a queue: `Fetch` takes from the front and `Recycle`
 * appends at the back, so the longest-waiting spare goes first. When no live spare is left, a new
 * instance is made. The two roots are shared by all pools.
 */
#include "framework/units/GameObjectPool.h"

#include "engine/core/Log.h"

namespace rt {

GameObjectPool::GameObjectPool(Object& templateObject) : gameObject(templateObject) {
    pool.push_back(Instantiate(templateObject, HideParent()));
}

Object& GameObjectPool::Parent() {
    static Ref<Object> root;
    // The reference tests false once its object has been destroyed, so the root is made anew on
    // the next use.
    if (!root) root = Object::Create("GameObjectPool");
    return *root;
}

Object& GameObjectPool::HideParent() {
    static Ref<Object> root;
    if (!root) {
        root = Object::Create("HideGameObjectPool");
        root->SetActive(false);
    }
    return *root;
}

Object& GameObjectPool::Fetch() {
    while (!pool.empty()) {
        const Ref<Object> spare = pool.front();
        pool.pop_front();
        // A spare may have been destroyed while it waited; such an entry is dropped and the next
        // one tried.
        if (spare) return *spare;
    }
    return Instantiate(*gameObject, HideParent());
}

// The parameter's value is ignored; it only selects this overload.
Object& GameObjectPool::Fetch(bool) {
    Object& instance = Fetch();
    instance.SetParent(Parent());
    return instance;
}

Task<> GameObjectPool::Recycle(Ref<Object> instance) {
    pool.push_back(instance);
    log::Debug("入队列");
    instance->SetParent(HideParent());
    log::Debug("设置父类");
    co_await LoadingPause();
}

Task<> GameObjectPool::Clear() {
    while (!pool.empty()) {
        co_await LoadingPause();
        const Ref<Object> spare = pool.front();
        pool.pop_front();
        if (spare) {
            Destroy(spare);
        } else {
            // The template may be gone as well, so its name is read only while it exists.
            log::Error("{}不存在", gameObject ? gameObject->Name() : std::string());
        }
    }
}

}  // namespace rt
