/*
 * Turns stored JSON into object trees and fills fields from it, refusing whatever does not fit. A
 * template takes two walks over the same node: BuildNode creates objects and default components,
 * then LoadNodeFields fills the components, finding them by index. A "#path" reference can
 * therefore name an object that comes later in the tree. Both walks read through FieldReader,
 * whose stack of places supplies the current value, the path for error messages and the record of
 * which keys were claimed.
 */
#include "engine/scene/Loading.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/JsonNumber.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {
namespace {

/// Reads stored values into fields, and knows at every moment which key it is at.
class FieldReader final : public FieldVisitor {
public:
    // The reader keeps pointers into the stored value and a reference to the resolver, so both
    // must outlive it. Without a root, every "#path" reference is refused.
    FieldReader(const Json& stored, std::string where, const AssetResolver& resolver, Ref<Object> root)
        : resolver_(resolver), root_(root) {
        places_.push_back({&stored, std::move(where), {}});
    }

    /// Lets the outermost record hold a key that is not one of its fields.
    void Allow(std::string_view key) {
        // Marks the key as claimed, so it must run before EndRecord makes its check. A key that is
        // absent needs no mark.
        if (const Json* value = Member(key)) places_.back().read.push_back(value);
    }

private:
    struct Place {
        const Json* value;
        std::string key;
        std::vector<const Json*> read;  ///< The members that a field has claimed.
    };

    const Json& Here() const { return *places_.back().value; }

    const Json* Member(std::string_view key) const {
        const auto found = Here().find(key);
        return found == Here().end() ? nullptr : &*found;
    }

    [[noreturn]] void Refuse(const std::string& why) override {
        std::string path;
        // Keys are joined with dots, while list items attach directly: "#Door Mover", "points" and
        // "[2]" give "#Door Mover.points[2]". An empty outermost key adds nothing, not even a dot.
        for (const Place& place : places_) {
            path += (path.empty() || place.key.starts_with('[') ? "" : ".") + place.key;
        }
        throw ContentError(path.empty() ? why : path + ": " + why);
    }

    void Expect(bool holds, const char* what) {
        if (!holds) Refuse(std::string("expected ") + what + ", found " + Here().dump().substr(0, 80));
    }

    /// A number that the field cannot hold is refused as a value of the wrong kind is.
    template <class T>
    T Number(const Json& value) {
        try {
            return NumberAs<T>(value);
        } catch (const std::out_of_range&) {
            // Refusing here, rather than letting the exception pass, puts the path of the field in
            // the message.
            Refuse("the number " + value.dump().substr(0, 80) + " does not fit");
        }
    }

    bool EnterField(std::string_view name) override {
        const Json* value = Member(name);
        // False makes the caller skip Leave as well as Visit, so nothing may be pushed before this
        // point.
        if (!value) return false;
        // The claim belongs to the enclosing record and has to be noted before the push makes the
        // field itself the top place.
        places_.back().read.push_back(value);
        places_.push_back({value, std::string(name), {}});
        return true;
    }

    void EnterItem(std::size_t index) override {
        // The index is in range because the list was sized from this same array by VisitListSize.
        places_.push_back({&Here()[index], '[' + std::to_string(index) + ']', {}});
    }

    void Leave() override { places_.pop_back(); }
    void BeginRecord() override { Expect(Here().is_object(), "an object"); }

    void EndRecord() override {
        // Members are compared by address, not by name or value. With the single field "speed", a
        // stored {"speed": 2, "sped": 3} is refused for "sped", so a misspelt key cannot pass as a
        // default.
        const auto& read = places_.back().read;
        for (const auto& member : Here().items()) {
            if (std::ranges::find(read, &member.value()) == read.end()) Refuse("unknown field \"" + member.key() + '"');
        }
    }

    void Visit(bool& value) override {
        Expect(Here().is_boolean(), "true or false");
        value = Here().get<bool>();
    }

    void Visit(std::int64_t& value) override {
        // The JSON library holds 3.0 as a floating value, so it is refused here although it is
        // whole.
        Expect(Here().is_number_integer(), "a whole number");
        value = Number<std::int64_t>(Here());
    }

    void Visit(float& value) override {
        Expect(Here().is_number(), "a number");
        value = Number<float>(Here());
    }

    void Visit(double& value) override {
        Expect(Here().is_number(), "a number");
        value = Here().get<double>();
    }

    void Visit(std::string& value) override { value = Text(); }

    void Visit(Color& value) override {
        if (Here().is_string()) {
            const std::optional<Color> color = ParseColor(Text());
            Expect(color.has_value(), "a colour");
            value = *color;
        } else {
            float channels[4];
            VisitFloats(channels);
            value = {channels[0], channels[1], channels[2], channels[3]};
        }
    }

    void Visit(Payload& value) override {
        // An unset resolver and a file that is not found both end as an empty function, which the
        // next line refuses.
        value = resolver_.payload ? resolver_.payload(Text()) : nullptr;
        if (!value) Refuse("missing file \"" + Text() + '"');
    }

    void VisitFloats(std::span<float> values) override {
        Expect(Here().is_array() && Here().size() == values.size(),
               (std::to_string(values.size()) + " numbers").c_str());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // No place is pushed for the single numbers, so the message names and prints the whole
            // list.
            Expect(Here()[i].is_number(), "numbers");
            values[i] = Number<float>(Here()[i]);
        }
    }

    void VisitChoice(std::int64_t& index, std::span<const std::string_view> names) override {
        // The result is a position in names, which the caller casts to the enum, so enumerators
        // must count up from 0 in the order of their names. With {"low", "high"}, "high" gives 1,
        // while "mid" gives 2, the size, and is refused.
        index = std::ranges::find(names, Text()) - names.begin();
        if (index == std::ssize(names)) Refuse("unknown choice \"" + Text() + '"');
    }

    void VisitListSize(std::size_t& size) override {
        Expect(Here().is_array(), "a list");
        size = Here().size();
    }

    void VisitMapKeys(std::vector<std::string>& keys) override {
        BeginRecord();
        // Only stored keys are handed back, and the caller does not empty the map: defaults {a: 1,
        // b: 2} with a stored {b: 5} become {a: 1, b: 5}.
        keys.clear();
        for (const auto& member : Here().items()) keys.push_back(member.key());
    }

    void VisitRef(Ref<Instance>& target, const RefType& type) override {
        // A stored null clears a default target, whereas a missing key never gets here and keeps
        // it.
        target = nullptr;
        if (Here().is_null()) return;
        const Ref<Instance> named = Resolve(Text());
        if (type.accepts(named.Get())) {
            target = named;
            return;
        }
        // A reference names an object, but the field may want one of its components; the first one
        // that fits, in component order, is taken.
        if (const Ref<Object> object = named.As<Object>()) {
            for (const Ref<Component>& component : object->GetComponents<Component>()) {
                if (!target && type.accepts(component.Get())) target = component;
            }
        }
        if (!target) Refuse('"' + Text() + "\" is no " + TypeName(type.type));
    }

    Ref<Instance> Resolve(const std::string& reference) {
        const std::string_view text = reference;
        if (text.starts_with('#')) {
            // "#" alone leaves an empty path, for which Find returns the root itself.
            const Ref<Object> part = root_ ? root_->Find(text.substr(1)) : nullptr;
            if (!part) Refuse("dangling reference \"" + reference + '"');
            return part;
        }
        // The first colon divides, so a name may contain more of them: "a:b:c" is kind "a" and
        // name "b:c".
        const std::size_t colon = text.find(':');
        Expect(colon != std::string_view::npos, "\"#path\" or \"kind:name\"");
        const auto kind = text.substr(0, colon), name = text.substr(colon + 1);
        const Ref<Instance> asset = resolver_.asset ? resolver_.asset(kind, name) : nullptr;
        if (!asset) Refuse("missing " + std::string(kind) + " \"" + std::string(name) + '"');
        return asset;
    }

    const std::string& Text() {
        Expect(Here().is_string(), "a text");
        return Here().get_ref<const std::string&>();
    }

    const AssetResolver& resolver_;
    Ref<Object> root_;
    std::vector<Place> places_;
};

/// The keys of a node that describe the object itself.
struct NodeHeader {
    // These values stand for keys that the node leaves out. The layer is read as text and becomes
    // a Layer only in BuildNode.
    std::string name, layer = Layer().Name(), tag;
    bool active = true;
    Vec3 position{0}, rotation{0}, scale{1};

    void Fields(FieldVisitor& field) {
        field("name", name);
        field("layer", layer);
        field("tag", tag);
        field("active", active);
        field("position", position);
        field("rotation", rotation);
        field("scale", scale);
    }
};

/// A component's own fields and the switch that every component has.
struct ComponentRecord {
    Component& component;

    // Reading the switch and the component's own fields as one record lets EndRecord check their
    // keys together. A missing "enabled" switches the component on.
    void Fields(FieldVisitor& field) {
        bool enabled = true;
        field("enabled", enabled);
        component.SetEnabled(enabled);
        component.Fields(field);
    }
};

const Json& ListIn(const Json& node, const char* key, const std::string& path) {
    // A missing list reads as an empty one; it is static because the function returns a reference.
    static const Json kNone = Json::array();
    const auto found = node.find(key);
    if (found == node.end()) return kNone;
    if (!found->is_array()) throw ContentError(path + '.' + key + ": expected a list");
    return *found;
}

// Lenient on purpose of building paths and lookups: a missing or wrongly typed text gives "", and
// the strict check is left to the reader or to the class lookup.
std::string TextIn(const Json& node, const char* key) {
    const auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : "";
}

// Gives "#Door" below the root and "#Door/Lamp" below that, the same form that Resolve accepts.
std::string ChildPath(const std::string& parentPath, const Json& child) {
    return parentPath + (parentPath == "#" ? "" : "/") + TextIn(child, "name");
}

void BuildNode(Object& object, const Json& node, const std::string& path) {
    const AssetResolver noAssets;
    FieldReader reader(node, path, noAssets, nullptr);
    reader.Allow("components");
    reader.Allow("children");
    NodeHeader header;
    // The whole header is read before the object is touched, so a bad key throws with none of it
    // applied.
    reader.Record(header);

    object.SetName(std::move(header.name));
    object.SetLayer(Layer(header.layer));
    object.SetTag(std::move(header.tag));
    object.SetActive(header.active);
    object.SetLocalPosition(header.position);
    object.SetLocalEulerAngles(header.rotation);
    object.SetLocalScale(header.scale);

    for (const Json& component : ListIn(node, "components", path)) {
        const std::string name = TextIn(component, "class");
        const ComponentType* type = TypeRegistry::Current().FindComponent(name);
        if (!type) throw ContentError(path + ": unknown component \"" + name + '"');
        object.AddComponent(*type);
    }
    for (const Json& child : ListIn(node, "children", path)) {
        // The child starts nameless and takes its name from its own header. Create appends it,
        // which keeps child indices equal to positions in the stored list.
        BuildNode(Object::Create("", object), child, ChildPath(path, child));
    }
}

void LoadNodeFields(Object& object, const Json& node, const std::string& path, Object& root,
                    const AssetResolver& resolver) {
    // Components and children are matched by position, so the tree must be the one built from this
    // node, with nothing added, removed or reordered since.
    int index = 0;
    for (const Json& stored : ListIn(node, "components", path)) {
        FieldReader reader(stored, path + ' ' + TextIn(stored, "class"), resolver, root);
        reader.Allow("class");
        ComponentRecord record{object.ComponentAt(index++)};
        reader.Record(record);
    }
    index = 0;
    for (const Json& child : ListIn(node, "children", path)) {
        LoadNodeFields(object.Child(index++), child, ChildPath(path, child), root, resolver);
    }
}

template <class Step>
Object& DestroyingOnFailure(Object& root, Step step) {
    try {
        step();
    } catch (...) {
        // The tree is destroyed before the same exception goes on to the caller.
        DestroyNow(root);
        throw;
    }
    return root;
}

}  // namespace

Object& BuildTemplate(const Json& node) {
    Object& root = Scene::Current().NewTemplate("");
    return DestroyingOnFailure(root, [&] { BuildNode(root, node, "#"); });
}

void LoadTemplateFields(Object& root, const Json& node, const AssetResolver& resolver) {
    // A failure here leaves the tree standing; LoadTemplate wraps the call to destroy it.
    LoadNodeFields(root, node, "#", root, resolver);
}

Object& LoadTemplate(const Json& node, const AssetResolver& resolver) {
    Object& root = BuildTemplate(node);
    return DestroyingOnFailure(root, [&] { LoadTemplateFields(root, node, resolver); });
}

void detail::LoadFields(const std::function<void(FieldVisitor&)>& visit, const Json& stored,
                        const AssetResolver& resolver) {
    // With an empty outermost key, messages start at the field itself, as in "speed: expected a
    // number".
    FieldReader reader(stored, "", resolver, nullptr);
    visit(reader);
}

}  // namespace rt
