/*
 * Keeps the hierarchy, the poses and the attached components of objects. A parent owns its
 * children, so a move hands the owning pointer from one list to another. Pose setters change only
 * local values and mark the world transform stale downwards; it is recomputed on the next read,
 * parents first. Changes to activity, enabling and components are passed on to the Scene, once the
 * object's own state is up to date.
 */
#include "engine/scene/Object.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scene.h"

namespace rt {
namespace {

/// `value / scale`; along an axis too flat to divide by, `fallback`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 fallback) {
    // Each axis is decided alone: (6, 5, 4) over (2, 0, 4) with fallback (9, 9, 9) gives (3, 9,
    // 1).
    constexpr float kFlat = 1e-8f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > kFlat) fallback[axis] = value[axis] / scale[axis];
    }
    return fallback;
}

/// A rotation as it looks through a parent's negative scales. It is its own inverse.
Quat Mirrored(Quat q, Vec3 scale) {
    // A scale of (-1, 1, 1) keeps turns about x and reverses those about y and z. Two negative
    // axes reverse the turns about both of them. Zero counts as positive.
    const Vec3 sign{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1};
    return {q.w, q.x * sign.y * sign.z, q.y * sign.x * sign.z, q.z * sign.x * sign.y};
}

/// No parent means the top of the scene; a parent that is gone is a mistake, and throws.
Object& ParentOrTop(Ref<Object> parent) { return parent.IsNull() ? Scene::Current().Root() : *parent; }

void CollectSubtree(Object& object, Inactive inactive, std::vector<Ref<Object>>& found) {
    // The starting object is included even when it is switched off, since only children are
    // tested.
    found.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        Object& child = object.Child(i);
        if (child.IsActiveSelf() || inactive == Inactive::kInclude) CollectSubtree(child, inactive, found);
    }
}

}  // namespace

Object& Object::Create(std::string name, Ref<Object> parent) {
    return Scene::Current().NewObject(std::move(name), ParentOrTop(parent));
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    Scene::Current().RefreshActivity(*this);
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& next = ParentOrTop(parent);
    if (&next == parent_ || destroying_) return;
    // IsWithin also holds for the object itself, so making it its own parent throws too.
    if (next.IsWithin(*this)) throw std::logic_error("cannot put " + name_ + " under its own descendant " + next.name_);

    if (keep == Keep::kWorldPose) {
        // The world pose has to be read before the move, because afterwards it would be worked out
        // from the new parent.
        const Vec3 position = Position(), scale = WorldScale();
        const Quat rotation = Rotation();
        MoveUnder(next);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of world scale 2 becomes a local 3. Along a flat axis
        // of the parent the local scale stays as it was.
        SetLocalScale(Unscale(scale, next.WorldScale(), scale_));
    } else {
        MoveUnder(next);
    }
    // Comes last, so that whatever it sets off finds the new parent and pose in place.
    Scene::Current().RefreshActivity(*this);
}

void Object::MoveUnder(Object& parent) {
    // Detach looks in the old parent's list, so it must run before parent_ changes.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    MarkWorldStale();
}

// Passes ownership to the caller and leaves parent_ alone. Dropping the result would delete the
// object with everything below it.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

std::vector<Ref<Object>> Object::Subtree(Inactive inactive) {
    std::vector<Ref<Object>> found;
    CollectSubtree(*this, inactive, found);
    return found;
}

Ref<Object> Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::size_t cut = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, cut)) continue;
        // The first child of that name decides. If two are called "A" and only the second holds
        // "B", "A/B" finds nothing.
        return cut == std::string_view::npos ? Ref(*child) : child->Find(path.substr(cut + 1));
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::unique_ptr<Object> self = Detach();
    auto& siblings = parent_->children_;
    // The index counts places after the object has been taken out: moving A to 1 in [A, B, C]
    // gives [B, A, C], and 3 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Object::SetLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    // Unit length is what allows the conjugate to serve as the inverse elsewhere in this code.
    rotation_ = glm::normalize(rotation);
    MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    MarkWorldStale();
}

Quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * Mirrored(rotation_, parent_->WorldScale()) : rotation_;
}

void Object::SetRotation(Quat rotation) {
    // Undoes Rotation step by step: the parent's turn comes off first, then the mirroring, which
    // cancels itself.
    SetLocalRotation(Mirrored(glm::conjugate(parent_->Rotation()) * rotation, parent_->WorldScale()));
}

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    if (!parent_) return world;
    // Undoes position, rotation and scale in that order, after the parent's own. With position 1
    // and scale 2 along x, unturned, an x of 5 in the parent's space becomes 2.
    return Unscale(glm::conjugate(rotation_) * (parent_->InverseTransformPoint(world) - position_), scale_, Vec3(0));
}

// Below a stale object everything is stale already, so moving one many times in a frame is cheap.
void Object::MarkWorldStale() {
    if (worldIsStale_) return;
    worldIsStale_ = true;
    for (const auto& child : children_) child->MarkWorldStale();
}

void Object::UpdateWorld() const {
    // Reading the parent's transform refreshes the chain above first. A fresh object thus has
    // fresh ancestors, which MarkWorldStale relies on when it stops early.
    const Affine above = parent_ ? parent_->LocalToWorld() : Affine{};
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    world_ = {above.Direction(axes[0] * scale_.x), above.Direction(axes[1] * scale_.y),
              above.Direction(axes[2] * scale_.z), above.Point(position_)};
    worldIsStale_ = false;
    // Counts recomputations, not changes: three moves between two readings raise it by one.
    ++poseVersion_;
}

Component& Object::AddComponent(const ComponentType& type) {
    if (!IsAlive()) detail::ThrowDeadRef(typeid(Object));
    Component& component = *components_.emplace_back(type.make());
    // The owner and type are set before the life cycle runs, as hooks may use them. The reference
    // survives hooks that add further components, since the list holds pointers.
    component.object_ = this;
    component.type_ = &type;
    Scene::Current().RunLifeCycle(component);
    return component;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Scene::Current().RunLifeCycle(*this);
}

void Destroy(Ref<Instance> target) { Scene::Current().DestroyLater(target); }
void DestroyNow(Ref<Instance> target) { Scene::Current().DestroyNow(target); }

}  // namespace rt
