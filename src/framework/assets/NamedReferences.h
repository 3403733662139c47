#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace rt {

/// The table through which a template or a bundle's object offers its parts by key.
class NamedReferences final : public Component {
public:
    struct Entry {
        std::string key;
        Ref<Instance> value;

        void Fields(FieldVisitor& field) {
            field("key", key);
            field("value", value);
        }
    };

    std::vector<Entry> data;  ///< Of two entries with one key, the first counts.

    void Fields(FieldVisitor& field) override { field("data", data); }

    /// For a component type: that component of the object under `key`, or nothing when it has none; throws when the
    /// key is missing or holds no object. For any other type: what is stored, or nothing when it is not a `T`.
    template <class T>
    Ref<T> Get(std::string_view key) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            return RequireObject(key).GetComponent<T>();
        } else {
            return GetObject(key).As<T>();
        }
    }

    Ref<Instance> GetObject(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    /// The keys, each once, in authored order.
    std::vector<std::string> GetAll() const;

private:
    const Entry* Find(std::string_view key) const;
    Object& RequireObject(std::string_view key) const;
};

}  // namespace rt
