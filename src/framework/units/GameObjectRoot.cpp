/*
 * Makes the two content roots on demand, each remembered in a static local of its own accessor.
 */
#include "framework/units/GameObjectRoot.h"

#include "framework/units/GameObjectPool.h"

namespace rt {

namespace {
// Takes the caller's static by reference, so that a newly made root is stored there for the next
// call.
Object& RootNamed(Ref<Object>& root, const char* name) {
    if (!root) root = Object::Create(name, GameObjectPool::Parent());
    return *root;
}
}  // namespace

Object& GameObjectRoot::RootScene() {
    static Ref<Object> root;
    return RootNamed(root, "rootScene");
}

Object& GameObjectRoot::RootMainScene() {
    static Ref<Object> root;
    return RootNamed(root, "rootMainScene");
}

}  // namespace rt
