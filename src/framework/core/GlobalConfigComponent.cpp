/*
 * Reads the stored global settings once into a shared instance, lets the bundle server be replaced
 * in memory, and builds the bundle folder's address from it.
 */
#include "framework/core/GlobalConfigComponent.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/config/ConfigHelper.h"

namespace rt {

std::string GlobalProto::GetUrl() const {
    const std::string url = AssetBundleServerUrl + "Android/";
    log::Debug("{}", url);
    return url;
}

GlobalConfigComponent::GlobalConfigComponent()
    : GlobalProto(ConfigHelper::ToObject<rt::GlobalProto>(ConfigHelper::GetGlobal())) {}

GlobalConfigComponent& GlobalConfigComponent::Inst() { return Service<GlobalConfigComponent>(); }

void GlobalConfigComponent::OverrideServerUrl(std::string url) {
    // GetUrl joins "Android/" straight on, so without the slash `host` would become
    // `hostAndroid/`.
    if (!url.ends_with('/')) url += '/';
    Inst().GlobalProto.AssetBundleServerUrl = std::move(url);
}

}  // namespace rt
