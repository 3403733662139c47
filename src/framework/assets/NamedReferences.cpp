#include "framework/assets/NamedReferences.h"

#include <algorithm>
#include <unordered_set>

namespace rt {

const NamedReferences::Entry* NamedReferences::Find(std::string_view key) const {
    const auto found = std::ranges::find(data, key, &Entry::key);
    return found == data.end() ? nullptr : &*found;
}

Ref<Instance> NamedReferences::GetObject(std::string_view key) const {
    const Entry* entry = Find(key);
    return entry ? entry->value : nullptr;
}

Object& NamedReferences::RequireObject(std::string_view key) const {
    const Ref<Object> object = GetObject(key).As<Object>();
    if (!object) throw std::runtime_error(Entity().Name() + " lists no object as \"" + std::string(key) + '"');
    return *object;
}

std::vector<std::string> NamedReferences::GetAll() const {
    std::vector<std::string> keys;
    std::unordered_set<std::string_view> seen;
    for (const Entry& entry : data) {
        if (seen.insert(entry.key).second) keys.push_back(entry.key);
    }
    return keys;
}

}  // namespace rt
