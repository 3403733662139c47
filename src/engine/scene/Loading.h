#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Fields.h"

// Builds templates and fills fields from their stored form (docs/architecture.md, "Stored form").
namespace rt {

class Object;

/// Stored content that does not fit the code. The message begins with the key at fault.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds what stored content refers to outside itself. Either function may be unset, and gives nothing for a miss.
struct AssetResolver {
    std::function<Ref<Instance>(std::string_view kind, std::string_view name)> asset;
    std::function<Payload(std::string_view file)> payload;
};

/// Builds a template from a stored node. A rejected one leaves nothing behind.
Object& LoadTemplate(const Json& node, const AssetResolver& resolver = {});

/// The same in two steps, for templates that refer to one another: first every tree, with its components at their
/// defaults, then every tree's fields.
Object& BuildTemplate(const Json& node);
void LoadTemplateFields(Object& root, const Json& node, const AssetResolver& resolver);

namespace detail {
void LoadFields(const std::function<void(FieldVisitor&)>& visit, const Json& stored, const AssetResolver& resolver);
}

/// Fills an asset or a record. A field that is not stored keeps its value; a key that is no field is an error.
template <class T>
void LoadFields(T& target, const Json& stored, const AssetResolver& resolver = {}) {
    detail::LoadFields([&](FieldVisitor& field) { field.Record(target); }, stored, resolver);
}

}  // namespace rt
