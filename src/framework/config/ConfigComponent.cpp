#include "framework/config/ConfigComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/assets/BundleHelper.h"

namespace rt {

template <class T>
void ConfigComponent::LoadTable() {
    auto table = std::make_unique<ConfigACategory<T>>();
    table->BeginInit();
    table->EndInit();
    allConfig[typeid(T)] = std::move(table);
}

Task<> ConfigComponent::OnAwake() {
    log::Debug("ConfigComponent OnAwake start");
    co_await BundleHelper::LoadAsset<Object>(ConfigHelper::kAsset);
    LoadTable<DressConfig>();
    LoadTable<FixedConfig>();
    LoadTable<GiftConfig>();
    LoadTable<HairConfig>();
    LoadTable<ReplaceConfig>();
    LoadTable<Stock2FinishedProduct>();
    LoadTable<SynthesisConfig>();
    LoadTable<UnitConfig>();
    log::Debug("ConfigComponent OnAwake end");
}

void ConfigComponent::ThrowNoTable(const std::type_info& rowType) {
    throw std::runtime_error("ConfigComponent not found key: rt::" + TypeName(rowType));
}

}  // namespace rt
