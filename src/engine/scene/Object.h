#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace rt {

/// Which pose an object keeps when it changes parent.
enum class Keep { kWorldPose, kLocalPose };

/// Whether a search looks at objects that are switched off.
enum class Inactive { kSkip, kInclude };

/// A node of the scene: a name, a place in the hierarchy, a pose and components.
class Object final : public Instance {
public:
    /// A new active object, last among its parent's children or, without one, at the top of the scene. A parent that
    /// is gone throws, here and wherever a parent is given.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer) { layer_ = layer; }

    /// The object's own flag, whatever its ancestors' are.
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy

    Ref<Object> Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Becomes the last child, unless `parent` is the parent already. Throws rather than make a cycle.
    void SetParent(Ref<Object> parent, Keep keep = Keep::kWorldPose);
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Object>> Children() const;
    /// A snapshot of this object and everything below it: parents first, children in order.
    std::vector<Ref<Object>> Subtree(Inactive inactive = Inactive::kInclude);
    /// The descendant at "child/grandchild", active or not; nothing when there is none.
    Ref<Object> Find(std::string_view path);
    int SiblingIndex() const;
    /// An index past either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount()); }

    // Pose. Angles are degrees and read in [0, 360).

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld().origin; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down; it ignores the shear of a turned child of a stretched parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position) { SetLocalPosition(parent_->InverseTransformPoint(position)); }
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Affine& LocalToWorld() const {
        if (worldIsStale_) UpdateWorld();
        return world_;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    /// Along an axis of zero scale the answer is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from its last reading whenever the world pose may have changed: a key for caches.
    unsigned PoseVersion() const { return LocalToWorld(), poseVersion_; }

    // Components. A search finds subclasses too, and gives nothing when there is no match.

    /// On an active object `OnCreate` and `OnEnable` run before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(Component::ClassOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(index); }
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// On this object or the nearest ancestor that has one, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const;
    /// On this object or below it, in hierarchy order. `kSkip` leaves out switched-off descendants and their subtrees.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::kSkip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::kSkip) const;

private:
    friend class Scene;

    Object() = default;

    void MoveUnder(Object& parent);
    std::unique_ptr<Object> Detach();
    void MarkWorldStale();
    void UpdateWorld() const;

    /// Calls `visit` with each `T` of this object until it answers true.
    template <class T, class Visit>
    bool VisitOwn(Visit& visit) const;
    template <class T, class Visit>
    bool VisitSubtree(Inactive inactive, Visit& visit) const;

    std::string name_, tag_;
    Layer layer_;
    bool activeSelf_ = true, activeInHierarchy_ = false, destroying_ = false;
    Object* parent_ = nullptr;  ///< Null only for the two hidden roots of the scene.
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 position_{0}, scale_{1};
    Quat rotation_ = kNoRotation;
    mutable Affine world_;
    mutable bool worldIsStale_ = true;
    mutable unsigned poseVersion_ = 0;
};

/// Destroys an object with all below it, a component or an asset at the end of the frame. Nothing for nothing.
void Destroy(Ref<Instance> target);
/// The same at once. Code may destroy the object it runs on: the memory lasts until the frame is over.
void DestroyNow(Ref<Instance> target);

/// Copies a template or a live object, with its local pose and declared fields; references inside the copied tree
/// point into the copy.
Object& Instantiate(Object& original, Ref<Object> parent = nullptr);

}  // namespace rt

#include "engine/scene/Object.inl"
