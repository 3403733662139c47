/*
 * Copies an object tree in two passes, then hangs the copy under its new parent. The first pass
 * builds the objects and components and notes which copy stands for which original. The second
 * carries the component fields across, pair by pair. A field may refer to something later in the
 * tree, so the map must be complete before the second pass starts.
 */
#include <unordered_map>
#include <utility>
#include <variant>

#include "engine/scene/Scene.h"

namespace rt {
namespace {

/// Carries field values from one component to another of its class: one walk records them, the next plays them back.
class FieldCopier final : public FieldVisitor {
public:
    // Filled for the whole tree before the first Copy. A target that is not in it lies outside the
    // tree, and the copied field keeps pointing at it.
    std::unordered_map<const Instance*, Ref<Instance>> copyOf;

    void Copy(Component& from, Component& to) {
        values_.clear();
        next_ = 0;
        recording_ = true;
        from.Fields(*this);
        recording_ = false;
        to.Fields(*this);
    }

private:
    template <class T>
    void Carry(T& value) {
        // Values are matched by position alone, so both walks must ask for the same types in the
        // same order; a mismatch throws from at or get. An int list {4, 7} records size 2, then 4,
        // then 7, and playback resizes the target's list to 2 before filling it.
        if (recording_) {
            values_.emplace_back(std::in_place_type<T>, value);
        } else {
            value = std::get<T>(std::move(values_.at(next_++)));
        }
    }

    void Visit(bool& value) override { Carry(value); }
    void Visit(std::int64_t& value) override { Carry(value); }
    void Visit(std::string& value) override { Carry(value); }
    void Visit(float& value) override { Carry(value); }
    void Visit(double& value) override { Carry(value); }
    void Visit(Color& value) override { Carry(value); }
    void Visit(Payload& value) override { Carry(value); }
    void VisitChoice(std::int64_t& index, std::span<const std::string_view>) override { Carry(index); }
    void VisitListSize(std::size_t& size) override { Carry(size); }
    void VisitMapKeys(std::vector<std::string>& keys) override { Carry(keys); }

    void VisitFloats(std::span<float> values) override {
        for (float& value : values) Carry(value);
    }

    void VisitRef(Ref<Instance>& target, const RefType&) override {
        Carry(target);
        // While recording, target is written back to the original's own field, which must not be
        // turned towards the copy.
        if (recording_) return;
        if (const auto copy = copyOf.find(target.Get()); copy != copyOf.end()) target = copy->second;
    }

    std::vector<std::variant<bool, std::int64_t, std::size_t, std::string, float, double, Color, Payload, Ref<Instance>,
                             std::vector<std::string>>>
        values_;
    std::size_t next_ = 0;
    bool recording_ = false;
};

class TreeCopier {
public:
    /// The copy is made outside the scene, so that no hook runs before every field is set.
    Object& Copy(Object& original) {
        Object& copy = Scene::Current().NewTemplate(original.Name());
        CopyStructure(original, copy);
        for (const auto& [from, to] : components_) fields_.Copy(*from, *to);
        return copy;
    }

private:
    void CopyStructure(Object& from, Object& to) {
        fields_.copyOf[&from] = to;
        to.SetTag(from.Tag());
        to.SetLayer(from.GetLayer());
        to.SetActive(from.IsActiveSelf());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        for (int i = 0; i < from.ComponentCount(); ++i) {
            Component& original = from.ComponentAt(i);
            Component& copy = to.AddComponent(original.Class());
            copy.SetEnabled(original.IsEnabled());
            fields_.copyOf[&original] = copy;
            components_.emplace_back(&original, &copy);
        }
        for (int i = 0; i < from.ChildCount(); ++i) {
            // Create appends, so the children keep their order.
            CopyStructure(from.Child(i), Object::Create(from.Child(i).Name(), to));
        }
    }

    FieldCopier fields_;
    std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

Object& Instantiate(Object& original, Ref<Object> parent) {
    // A parent that is gone throws here, before anything is copied.
    const Ref<Object> place = parent.IsNull() ? Ref(Scene::Current().Root()) : Ref(*parent);
    Object& copy = TreeCopier().Copy(original);
    // Under an unturned, unscaled parent at (10, 0, 0), a copy with local position (1, 0, 0) lands
    // at (11, 0, 0), wherever the original stood.
    copy.SetParent(place, Keep::kLocalPose);
    return copy;
}

}  // namespace rt
