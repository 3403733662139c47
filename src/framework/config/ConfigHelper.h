#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

namespace rt {

/// Finds and parses the texts of the configuration.
class ConfigHelper {
public:
    static constexpr const char* kBundle = "config.vbundle";
    static constexpr const char* kAsset = "Config";

    /// The text of a table, from the loaded configuration bundle.
    static std::string GetText(const std::string& key);
    /// The text of the global settings, from the built-in resources.
    static std::string GetGlobal();

    /// A record from one JSON object. A missing or null key leaves its field as it is; an unknown one is refused.
    template <class T>
    static T ToObject(std::string_view text) {
        T record;
        Parse(text, [&](FieldVisitor& field) { field.Record(record); });
        return record;
    }

private:
    static void Parse(std::string_view text, const std::function<void(FieldVisitor&)>& visit);
};

}  // namespace rt
