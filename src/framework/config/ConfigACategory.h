#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/config/ConfigHelper.h"

namespace rt {

/// A configuration table, whatever the type of its rows.
class ConfigCategory {
public:
    virtual ~ConfigCategory() = default;

    /// Reads the table's text, one JSON object a line. Throws at the first bad line.
    void BeginInit();
    void EndInit() {}
    virtual const std::type_info& ConfigType() const = 0;

private:
    virtual void Clear() = 0;
    virtual void AddRow(std::string_view line) = 0;
};

/// The table whose rows are `T`s.
template <class T>
class ConfigACategory final : public ConfigCategory {
public:
    const std::type_info& ConfigType() const override { return typeid(T); }

    /// In the order of the lines.
    const std::vector<T>& GetAll() const { return rows_; }
    /// The first row; throws for an empty table.
    const T& GetOne() const { return rows_.at(0); }
    /// Null when there is no such row.
    const T* TryGet(std::int64_t id) const {
        const auto found = dict.find(id);
        return found == dict.end() ? nullptr : &rows_[found->second];
    }

private:
    void Clear() override {
        rows_.clear();
        dict.clear();
    }

    void AddRow(std::string_view line) override {
        T row = ConfigHelper::ToObject<T>(line);
        if (!dict.emplace(row.Id, rows_.size()).second) throw std::runtime_error("the Id is already in the table");
        rows_.push_back(std::move(row));
    }

    std::vector<T> rows_;
    std::unordered_map<std::int64_t, std::size_t> dict;  ///< From `Id` to the row's index.
};

}  // namespace rt
