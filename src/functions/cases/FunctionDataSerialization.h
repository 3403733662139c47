#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "framework/config/ConfigHelper.h"
#include "functions/cases/ColliderData.h"

namespace rt {

/// The reading of type codes, and record lists as text: one JSON object a line.
class FunctionDataSerialization {
public:
    /// Groups of cases by the asset that owns them, in order of first appearance.
    using CaseGroups = std::vector<std::pair<std::int64_t, std::vector<ColliderData>>>;

    /// {kind, number} of a type code: the leading decimal digit, and the rest as a number. 5003 gives {5, 3}, 20
    /// gives {2, 0}, 0 gives {0, 0}.
    static std::array<int, 2> GetTypeAndContent(int code);

    /// The cases grouped by `GameType`, each group in the order of the list.
    static CaseGroups ChangeToDic(const std::vector<ColliderData>& data);

    /// Each record as a JSON text followed by a line break.
    template <class T>
    static std::string ListToString(const std::vector<T>& list) {
        std::string text;
        for (T record : list) text += ToJson([&](FieldVisitor& field) { field.Record(record); }) + '\n';
        return text;
    }

    /// `ListToString` of each group, in the groups' order.
    template <class Key, class T>
    static std::string DicToString(const std::vector<std::pair<Key, std::vector<T>>>& groups) {
        std::string text;
        for (const auto& group : groups) text += ListToString(group.second);
        return text;
    }

    /// One record from each line that is not empty. Throws at the first line that is no such record.
    template <class T>
    static std::vector<T> GetList(std::string_view text) {
        return GetList<T>(Split(text, '\n'));
    }
    template <class T>
    static std::vector<T> GetList(const std::vector<std::string>& texts) {
        std::vector<T> list;
        for (const std::string& text : texts) {
            if (!text.empty()) list.push_back(ConfigHelper::ToObject<T>(text));
        }
        return list;
    }

private:
    static std::string ToJson(const std::function<void(FieldVisitor&)>& visit);
};

}  // namespace rt
