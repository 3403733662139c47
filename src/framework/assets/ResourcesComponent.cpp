#include "framework/assets/ResourcesComponent.h"

#include <stdexcept>

#include "engine/assets/Bundle.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Files.h"
#include "framework/assets/AssetBundleHelper.h"
#include "framework/assets/BundleHelper.h"

namespace rt {
namespace {

constexpr int kAssetsPerPause = 5;

struct OpenedBundle {
    std::shared_ptr<Bundle> bundle;
    std::vector<Bundle::Listed> assets;
};

std::string PathOf(const std::string& name) {
    const std::string downloaded = BundleHelper::HotUpdateFolder() + name;
    return files::Exists(downloaded) ? downloaded : files::PackagedDataFolder() + '/' + name;
}

OpenedBundle Open(const std::string& name) {
    const auto logOutcome = [](bool failed) { log::Debug("BroskLog: {}", ToText(failed)); };
    try {
        OpenedBundle opened{std::make_shared<Bundle>(PathOf(name))};
        opened.assets = opened.bundle->LoadAll();
        logOutcome(false);
        return opened;
    } catch (const std::exception&) {
        logOutcome(true);
        std::throw_with_nested(std::runtime_error("assets bundle not found: " + name));
    }
}

}  // namespace

Task<> ResourcesComponent::LoadBundle(std::string name) {
    name = AssetBundleHelper::BundleNameToLower(name);
    const std::vector<std::string> order = AssetBundleHelper::GetSortedDependencies(name);
    log::Debug("dependencies length=={}", order.size());
    for (const std::string& entry : order) {
        if (entry.empty()) continue;
        co_await LoadOneBundle(entry);
        log::Debug("dependency===>{}", name);
    }
    log::Debug("加载完成LoadBundle===>{}", name);
}

Task<> ResourcesComponent::LoadOneBundle(std::string name) {
    if (const auto loaded = bundles.find(name); loaded != bundles.end()) {
        ++loaded->second.RefCount;
    } else if (const auto underWay = loading_.find(name); underWay != loading_.end()) {
        // Counted now: the first caller goes on before this one, and may release its reference at once.
        ++underWay->second.sharers;
        const Task<> load = underWay->second.task;
        co_await load;
    } else {
        const Task<> load = LoadFromFile(name);
        if (!load.IsDone()) loading_.emplace(name, Load{load});
        co_await load;
    }
}

Task<> ResourcesComponent::LoadFromFile(std::string name) {
    const OpenedBundle opened = Open(name);
    int counter = 1;
    for (const Bundle::Listed& listed : opened.assets) {
        if (counter % kAssetsPerPause == 0) co_await LoadingPause();
        if (!listed.asset) continue;
        AddResource(name, listed.name, listed.asset);
        ++counter;
    }

    log::Debug("{} {}", name, ToText(bundles.contains(name)));
    ABInfo& info = bundles[name];
    info.SetAwake(name, opened.bundle);
    if (const auto load = loading_.extract(name)) info.RefCount += load.mapped().sharers;
}

void ResourcesComponent::UnloadBundle(const std::string& name) {
    const std::string& lowerName = AssetBundleHelper::BundleNameToLower(name);
    for (const std::string& entry : AssetBundleHelper::GetSortedDependencies(lowerName)) UnloadOneBundle(entry);
}

void ResourcesComponent::UnloadOneBundle(const std::string& name) {
    const std::string& lowerName = AssetBundleHelper::BundleNameToLower(name);
    const auto loaded = bundles.find(lowerName);
    if (loaded == bundles.end()) return log::Error("not found assetBundle: {}", lowerName);
    if (--loaded->second.RefCount > 0) return;

    resourceCache.erase(lowerName);
    bundles.extract(loaded).mapped().Dispose();
}

Instance& ResourcesComponent::FindAsset(const std::string& bundleName, const std::string& assetName) const {
    const std::string& lowerName = AssetBundleHelper::BundleNameToLower(bundleName);
    log::Debug("BroskAssetBundle:  {}   {}", lowerName, assetName);
    if (const auto assets = resourceCache.find(lowerName); assets != resourceCache.end()) {
        if (const auto asset = assets->second.find(assetName); asset != assets->second.end()) return *asset->second;
    }
    throw std::runtime_error("not found asset: " + bundleName + ' ' + assetName);
}

void ResourcesComponent::ThrowWrongKind(const std::string& assetName, const std::type_info& wanted) {
    throw std::runtime_error("cannot cast the asset " + assetName + " to " + TypeName(wanted));
}

void ResourcesComponent::AddResource(const std::string& bundleName, const std::string& assetName, Ref<Instance> asset) {
    const auto [assets, isNew] = resourceCache.try_emplace(AssetBundleHelper::BundleNameToLower(bundleName));
    if (isNew) log::Debug("{}", bundleName);
    assets->second[assetName] = asset;
}

std::string ResourcesComponent::DebugString() const {
    std::string text;
    for (const auto& [name, info] : bundles) text += fmt::format("{}:{}\n", name, info.RefCount);
    return text;
}

void ResourcesComponent::Dispose() {
    if (IsDisposed()) return;
    BaseBehaviour::Dispose();
    resourceCache.clear();
    bundles.clear();
}

}  // namespace rt
