#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace rt {

class Component;
class Object;

/// What the engine knows of a component class.
struct ComponentType {
    std::unique_ptr<Component> (*make)();
    bool hasStart, hasFixedUpdate, hasUpdate, hasLateUpdate;
};

/// A piece of behaviour or data on an object. Constructors only set defaults: the work begins in `OnCreate`.
class Component : public Instance {
public:
    /// The object that carries this component.
    Object& Entity() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// Another component of the same object, or nothing. Defined in Object.h.
    template <class T>
    Ref<T> GetComponent() const;

    /// Ends every `Routine` of this component, as deactivating its object does.
    void StopRoutines() { ++routineEpoch_; }

    /// Declares the authored fields. An override first calls that of its base class, if that has any.
    virtual void Fields(FieldVisitor&) {}

    const ComponentType& Class() const { return *type_; }
    template <class T>
    static const ComponentType& ClassOf();

protected:
    /// The first time the object is active in the hierarchy, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// After every update, task, tween and animation of the frame.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Whatever is destroyed along with this component is still alive.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Routine;
    friend class Scene;

    enum class Stage { kNew, kCreating, kCreated, kDestroying };

    /// The type of a hook that no class below this one overrides.
    using InheritedHook = void (Component::*)();
    template <class T>
    static constexpr ComponentType Describe();

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    Stage stage_ = Stage::kNew;
    bool enabled_ = true, running_ = false, started_ = false;
    unsigned routineEpoch_ = 0;
};

// An override either changes the type of the member pointer or, being private, makes it ill-formed.
template <class T>
constexpr ComponentType Component::Describe() {
    return {.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            .hasStart = !requires(InheritedHook hook){hook = &T::OnStart;
}
, .hasFixedUpdate = !requires(InheritedHook hook) { hook = &T::OnFixedUpdate; }
, .hasUpdate = !requires(InheritedHook hook) { hook = &T::OnUpdate; }
, .hasLateUpdate = !requires(InheritedHook hook) { hook = &T::OnLateUpdate; }
,
};  // namespace rt
}

template <class T>
const ComponentType& Component::ClassOf() {
    static constexpr ComponentType type = Describe<T>();
    return type;
}

}  // namespace rt
