#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Fields.h"

// How a node declares its fields: once, both for loading and for a tool that draws it.
namespace rt::nodegraph {

enum class PortDirection { kInput, kOutput };

/// The type of a port that carries no value.
struct Connect {};

/// An input port, with one link.
struct InputAttribute {};
struct OutputAttribute {
    bool isMulti;
};
/// A port of an explicit value type.
struct PortAttribute {
    std::type_index type;
    bool isInput, isMulti;
};
/// A node type's place in the menu.
struct NodeAttribute {
    std::array<std::string_view, 2> titles;
};
/// The display name of an enumeration field or value.
struct EnumAttribute {
    std::string_view name;
};
/// A string that names a child of the unit that runs the graph.
struct GameObjectNameAttribute {};
struct HeaderAttribute {
    std::string_view text;
};
/// Not shown in the inspector.
struct HiddenAttribute {};
/// Kept in memory and copied with its node, but left out of the stored graph.
struct UnstoredAttribute {};

inline constexpr InputAttribute kIn;
inline constexpr OutputAttribute kOut{true};
inline constexpr GameObjectNameAttribute kChildName;
inline constexpr HiddenAttribute kHidden;
inline constexpr UnstoredAttribute kUnstored;

/// One field of a node type, with its marks.
struct FieldInfo {
    std::string_view name;
    std::type_index type;
    std::optional<PortDirection> port;  ///< Nothing for a setting.
    bool isMulti = false, isHidden = false, isChildName = false, isStored = true;
    std::string_view label, header;

    void Mark(InputAttribute) { port = PortDirection::kInput; }
    void Mark(OutputAttribute mark) { Mark(PortAttribute{type, false, mark.isMulti}); }
    void Mark(PortAttribute mark) {
        type = mark.type;
        port = mark.isInput ? PortDirection::kInput : PortDirection::kOutput;
        isMulti = mark.isMulti;
    }
    void Mark(EnumAttribute mark) { label = mark.name; }
    void Mark(GameObjectNameAttribute) { isChildName = true; }
    void Mark(HeaderAttribute mark) { header = mark.text; }
    void Mark(HiddenAttribute) { isHidden = true; }
    void Mark(UnstoredAttribute) { isStored = false; }
};

/// Takes a node's declarations, `field("value", value, kIn);`, and lists them or hands them to a visitor.
class NodeFields {
public:
    explicit NodeFields(FieldVisitor* visitor = nullptr) : visitor_(visitor) {}

    std::vector<FieldInfo> infos;

    template <class T, class... Marks>
    void operator()(std::string_view name, T& value, Marks... marks) {
        infos.push_back({name, typeid(T)});
        (infos.back().Mark(marks), ...);
        // A marker port carries no value, so there is nothing of it to store.
        if constexpr (!std::is_same_v<T, Connect> && !(std::is_same_v<Marks, UnstoredAttribute> || ...)) {
            if (visitor_) (*visitor_)(name, value);
        }
    }

private:
    FieldVisitor* visitor_;
};

}  // namespace rt::nodegraph
