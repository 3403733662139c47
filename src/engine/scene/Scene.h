#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Roster.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"

namespace rt {

/// Owns every object and asset of the run, and drives the life cycle of components.
class Scene {
public:
    Scene();
    static Scene& Current() { return Service<Scene>(); }

    /// The name of the scene loaded last; empty before the first.
    const std::string& Name() const { return name_; }
    /// Destroys the top-level objects that are not kept, and puts copies of `layout`'s children in their place.
    void Load(std::string name, Object& layout);
    /// Lets a top-level object survive `Load`.
    void KeepAcrossLoads(Object& object) { kept_.emplace_back(object); }

    /// The hidden parent of the top-level objects: `Root().Find("Global/UICamera")`.
    Object& Root() { return *root_; }
    /// An empty object outside the scene, which is never active: a template.
    Object& NewTemplate(std::string name) { return NewObject(std::move(name), *templates_); }

    /// Takes over an asset, until it is destroyed or the run ends.
    Asset& Adopt(std::unique_ptr<Asset> asset);
    /// Drops the decoded pictures and sounds that nothing shows or plays.
    void ReleaseUnusedAssets();

private:
    friend class Component;
    friend class Object;
    friend void Destroy(Ref<Instance> target);
    friend void DestroyNow(Ref<Instance> target);

    Object& NewObject(std::string name, Object& parent);

    /// Brings a subtree in line with its active flags: all the flags first, then the hooks, parents first.
    void RefreshActivity(Object& object);
    void SpreadActivity(Object& object, std::vector<Ref<Component>>& affected);
    /// Calls whichever of `OnCreate`, `OnEnable` and `OnDisable` the component is owed.
    void RunLifeCycle(Component& component);
    void SetRunning(Component& component, bool running);
    void StartNewcomers();
    void RunHook(Roster<Component>& roster, void (Component::*hook)());

    void DestroyLater(Ref<Instance> target) { doomed_.push_back(target); }
    void DestroyNow(Ref<Instance> target);
    void DestroyDoomed();
    void DestroyObject(Object& object);
    void DestroyComponent(Component& component);
    /// Runs `OnDisable` and `OnDestroy` as far as they are owed. False when that has been done before.
    bool TakeLeave(Component& component);
    void ExpireSubtree(Object& object);
    void Reclaim();
    void Shutdown();

    std::string name_;
    std::unordered_map<int, std::unique_ptr<Asset>> assets_;
    std::unique_ptr<Object> root_, templates_;
    std::vector<Ref<Object>> kept_;
    std::vector<Ref<Component>> unstarted_;
    Roster<Component> fixedUpdates_, updates_, lateUpdates_;
    std::vector<Ref<Instance>> doomed_;
    std::vector<std::unique_ptr<Instance>> remains_;  ///< Destroyed in this frame, and perhaps still on the stack.
};

/// A new asset, owned by the scene.
template <class T>
T& CreateAsset(std::string name = {}) {
    Asset& asset = Scene::Current().Adopt(std::make_unique<T>());
    asset.SetName(std::move(name));
    return static_cast<T&>(asset);
}

}  // namespace rt
