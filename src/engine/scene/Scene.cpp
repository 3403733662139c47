#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace rt {

Scene::Scene() : root_(new Object), templates_(new Object) {
    root_->activeInHierarchy_ = true;
    Engine& engine = Engine::Current();
    engine.OnPhase(Phase::kStart, [this] { StartNewcomers(); });
    engine.OnPhase(Phase::kFixedUpdate, [this] { RunHook(fixedUpdates_, &Component::OnFixedUpdate); });
    engine.OnPhase(Phase::kUpdate, [this] { RunHook(updates_, &Component::OnUpdate); });
    engine.OnPhase(Phase::kLateUpdate, [this] { RunHook(lateUpdates_, &Component::OnLateUpdate); });
    engine.OnPhase(Phase::kDestroy, [this] { DestroyDoomed(); });
    engine.OnPhase(Phase::kReclaim, [this] { Reclaim(); });
    engine.OnShutdown([this] { Shutdown(); });
}

void Scene::Load(std::string name, Object& layout) {
    for (const Ref<Object>& object : root_->Children()) {
        if (std::ranges::find(kept_, object) == kept_.end()) DestroyNow(object);
    }
    name_ = std::move(name);

    // The whole scene is in place before any of it wakes up.
    Object& copy = Instantiate(layout, *templates_);
    const std::vector<Ref<Object>> objects = copy.Children();
    std::vector<Ref<Component>> affected;
    for (const Ref<Object>& object : objects) {
        object->MoveUnder(*root_);
        SpreadActivity(*object, affected);
    }
    DestroyObject(copy);
    for (const Ref<Component>& component : affected) {
        if (component) RunLifeCycle(*component);
    }
}

Asset& Scene::Adopt(std::unique_ptr<Asset> asset) {
    const int id = asset->EngineId();
    return *(assets_[id] = std::move(asset));
}

void Scene::ReleaseUnusedAssets() {
    for (const auto& [id, asset] : assets_) asset->ReleaseIfUnused();
}

Object& Scene::NewObject(std::string name, Object& parent) {
    Object& object = *parent.children_.emplace_back(new Object);
    object.name_ = std::move(name);
    object.parent_ = &parent;
    object.activeInHierarchy_ = parent.activeInHierarchy_;
    return object;
}

void Scene::RefreshActivity(Object& object) {
    std::vector<Ref<Component>> affected;
    SpreadActivity(object, affected);
    for (const Ref<Component>& component : affected) {
        if (component) RunLifeCycle(*component);
    }
}

void Scene::SpreadActivity(Object& object, std::vector<Ref<Component>>& affected) {
    const bool active =
        object.activeSelf_ && !object.destroying_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->StopRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : object.children_) SpreadActivity(*child, affected);
}

// Any hook may switch, move or destroy anything, so each step reads the state afresh.
void Scene::RunLifeCycle(Component& component) {
    using Stage = Component::Stage;
    if (component.stage_ == Stage::kNew && component.object_->activeInHierarchy_) {
        component.stage_ = Stage::kCreating;
        Guard([&] { component.OnCreate(); });
        if (component.stage_ == Stage::kCreating) component.stage_ = Stage::kCreated;
    }
    SetRunning(component,
               component.stage_ == Stage::kCreated && component.enabled_ && component.object_->activeInHierarchy_);
}

void Scene::SetRunning(Component& component, bool running) {
    if (std::exchange(component.running_, running) == running) return;
    const auto enrol = [&](Roster<Component>& roster) { running ? roster.Add(component) : roster.Remove(component); };
    const ComponentType& type = component.Class();
    if (type.hasFixedUpdate) enrol(fixedUpdates_);
    if (type.hasUpdate) enrol(updates_);
    if (type.hasLateUpdate) enrol(lateUpdates_);
    if (running && type.hasStart && !component.started_) unstarted_.emplace_back(component);
    Guard([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Scene::StartNewcomers() {
    // By index: an `OnStart` may bring more newcomers.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Guard([&] { component->OnStart(); });
    }
    unstarted_.clear();
}

void Scene::RunHook(Roster<Component>& roster, void (Component::*hook)()) {
    StartNewcomers();
    roster.ForEach([hook](Component& component) { (component.*hook)(); });
}

void Scene::DestroyNow(Ref<Instance> target) {
    if (const Ref<Object> object = target.As<Object>()) {
        DestroyObject(*object);
    } else if (const Ref<Component> component = target.As<Component>()) {
        DestroyComponent(*component);
    } else if (const Ref<Asset> asset = target.As<Asset>()) {
        if (auto owned = assets_.extract(asset->EngineId())) remains_.push_back(std::move(owned.mapped()));
        asset->Expire();
    }
}

void Scene::DestroyDoomed() {
    for (std::size_t i = 0; i < doomed_.size(); ++i) DestroyNow(doomed_[i]);
    doomed_.clear();
}

void Scene::DestroyObject(Object& object) {
    if (std::exchange(object.destroying_, true)) return;
    RefreshActivity(object);  // An `OnDisable` may still move its object to safety.
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::kInclude)) {
        if (component) TakeLeave(*component);
    }
    if (!object.IsAlive()) return;  // A hook destroyed an ancestor.
    ExpireSubtree(object);
    remains_.push_back(object.Detach());
}

void Scene::DestroyComponent(Component& component) {
    if (!TakeLeave(component) || !component.IsAlive()) return;
    component.Expire();
    auto& components = component.object_->components_;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    remains_.push_back(std::move(*place));
    components.erase(place);
}

bool Scene::TakeLeave(Component& component) {
    using Stage = Component::Stage;
    const Stage stage = std::exchange(component.stage_, Stage::kDestroying);
    if (stage == Stage::kDestroying) return false;
    SetRunning(component, false);
    if (stage != Stage::kNew) Guard([&] { component.OnDestroy(); });
    return true;
}

void Scene::ExpireSubtree(Object& object) {
    object.destroying_ = true;
    object.Expire();
    for (const auto& component : object.components_) {
        component->stage_ = Component::Stage::kDestroying;
        component->Expire();
    }
    for (const auto& child : object.children_) ExpireSubtree(*child);
}

// Freeing one thing may destroy others: a component that holds a bundle takes the bundle's assets with it.
void Scene::Reclaim() {
    while (!remains_.empty()) std::exchange(remains_, {}).clear();
}

// Everything is disabled, then told of its end, and only then expires: no hook meets a neighbour that is gone.
void Scene::Shutdown() {
    root_->SetActive(false);
    for (const Ref<Component>& component : root_->GetComponentsInChildren<Component>(Inactive::kInclude)) {
        if (component) TakeLeave(*component);
    }
    for (Object* top : {root_.get(), templates_.get()}) {
        for (const Ref<Object>& object : top->Children()) DestroyNow(object);
    }
    Reclaim();
    assets_.clear();
}

}  // namespace rt
