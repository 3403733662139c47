#pragma once

#include <any>
#include <map>
#include <string>

namespace rt::nodegraph {

/// Values of any kind, by key. An empty `std::any` is "nothing".
class RuntimeValue {
public:
    std::any GetValue(const std::string& key) const {
        const auto found = valueDict_.find(key);
        return found == valueDict_.end() ? std::any() : found->second;
    }

    /// `fallback` for an absent key and `T{}` for a stored nothing. Throws `std::bad_any_cast` for another kind.
    template <class T>
    T GetValue(const std::string& key, T fallback) const {
        const auto found = valueDict_.find(key);
        if (found == valueDict_.end()) return fallback;
        return found->second.has_value() ? std::any_cast<T>(found->second) : T{};
    }

    void SetValue(const std::string& key, std::any value) { valueDict_[key] = std::move(value); }

private:
    std::map<std::string, std::any> valueDict_;
};

}  // namespace rt::nodegraph
