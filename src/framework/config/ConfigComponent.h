#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Task.h"
#include "framework/config/ConfigACategory.h"
#include "framework/config/ConfigRecords.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The configuration tables, by the type of their rows: `Game::Manager<ConfigComponent>()->Get<UnitConfig>(id)`.
/// Rows never change once loaded.
class ConfigComponent final : public BaseBehaviour {
public:
    /// Reads every table.
    Task<> OnAwake();

    /// Null when there is no such row. Like `GetAll` and `GetOne`, throws when there is no such table.
    template <class T>
    const T* Get(int id) const {
        return RequireCategory<T>().TryGet(id);
    }
    template <class T>
    const std::vector<T>& GetAll() const {
        return RequireCategory<T>().GetAll();
    }
    template <class T>
    const T& GetOne() const {
        return RequireCategory<T>().GetOne();
    }

    /// Null when there is no such row or no such table.
    template <class T>
    const T* TryGet(int id) const {
        const ConfigACategory<T>* table = GetCategory<T>();
        return table ? table->TryGet(id) : nullptr;
    }
    /// Null when there is no such table.
    template <class T>
    const ConfigACategory<T>* GetCategory() const {
        const auto found = allConfig.find(typeid(T));
        return found == allConfig.end() ? nullptr : static_cast<const ConfigACategory<T>*>(found->second.get());
    }

private:
    template <class T>
    const ConfigACategory<T>& RequireCategory() const {
        const ConfigACategory<T>* table = GetCategory<T>();
        if (!table) ThrowNoTable(typeid(T));
        return *table;
    }
    [[noreturn]] static void ThrowNoTable(const std::type_info& rowType);

    template <class T>
    void LoadTable();

    std::unordered_map<std::type_index, std::unique_ptr<ConfigCategory>> allConfig;
};

}  // namespace rt
