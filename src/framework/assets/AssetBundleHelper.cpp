#include "framework/assets/AssetBundleHelper.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/BundleManifest.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "framework/assets/ResourcesComponent.h"

namespace rt {
namespace {

struct Caches {
    std::unordered_map<std::string, std::string> StringToABDict;
    std::unordered_map<int, std::string> IntToStringDict;
    std::unordered_map<std::string, std::string> BundleNameToLowerDict{
        {BundleManifest::kBundleName, BundleManifest::kBundleName}};
    std::unordered_map<std::string, std::vector<std::string>> DependenciesCache;
};

template <class Map, class Make>
const typename Map::mapped_type& Cached(Map& cache, const typename Map::key_type& key, Make make) {
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

/// Weighs each bundle by all that hangs below it, so that it is heavier than any of its dependencies.
class DependencyScale {
public:
    void Collect(const std::string& name) {
        chain_.push_back(name);
        const std::vector<std::string>& dependencies = AssetBundleHelper::GetDependencies(name);
        if (weights_.try_emplace(name, 0).second) met_.push_back(name);
        for (const std::string& dependent : chain_) weights_[dependent] += dependencies.size();
        for (const std::string& dependency : dependencies) {
            if (std::ranges::find(chain_, dependency) != chain_.end()) {
                throw std::runtime_error("包有循环依赖，请重新标记: " + name + ' ' + dependency);
            }
            Collect(dependency);
        }
        chain_.pop_back();
    }

    std::vector<std::string> LightestFirst() const {
        std::vector<std::string> order = met_;
        std::ranges::stable_sort(order, {}, [this](const std::string& name) { return weights_.at(name); });
        return order;
    }

private:
    std::vector<std::string> chain_, met_;
    std::unordered_map<std::string, std::size_t> weights_;
};

}  // namespace

const std::string& AssetBundleHelper::StringToAB(const std::string& assetName) {
    return Cached(Service<Caches>().StringToABDict, assetName, [&] { return assetName + ".vbundle"; });
}

const std::string& AssetBundleHelper::IntToString(int value) {
    return Cached(Service<Caches>().IntToStringDict, value, [&] { return ToText(value); });
}

const std::string& AssetBundleHelper::BundleNameToLower(const std::string& name) {
    return Cached(Service<Caches>().BundleNameToLowerDict, name, [&] { return ToLower(name); });
}

const std::vector<std::string>& AssetBundleHelper::GetDependencies(const std::string& bundleName) {
    return Cached(Service<Caches>().DependenciesCache, bundleName,
                  [&] { return ResourcesComponent::AssetBundleManifestObject->GetAllDependencies(bundleName); });
}

std::vector<std::string> AssetBundleHelper::GetSortedDependencies(const std::string& bundleName) {
    DependencyScale scale;
    scale.Collect(bundleName);
    return scale.LightestFirst();
}

}  // namespace rt
