#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Task.h"
#include "framework/assets/ABInfo.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

class BundleManifest;

/// Loads bundles with their dependencies, counts the references to each and keeps their assets by name.
class ResourcesComponent final : public BaseBehaviour {
public:
    /// Set by `BundleHelper::DownloadBundle`, before any other bundle is loaded.
    static inline Ref<BundleManifest> AssetBundleManifestObject;

    /// Takes a reference to the bundle and to each that it depends on.
    Task<> LoadBundle(std::string name);
    /// Takes a reference to one bundle, named exactly as its file. Overlapping calls share one load, and each counts.
    Task<> LoadOneBundle(std::string name);
    void UnloadBundle(const std::string& name);
    void UnloadOneBundle(const std::string& name);

    /// An asset of a loaded bundle. Throws when there is none, or when it is not a `T`.
    template <class T = Instance>
    T& GetAsset(const std::string& bundleName, const std::string& assetName) const {
        T* asset = dynamic_cast<T*>(&FindAsset(bundleName, assetName));
        if (!asset) ThrowWrongKind(assetName, typeid(T));
        return *asset;
    }
    void AddResource(const std::string& bundleName, const std::string& assetName, Ref<Instance> asset);

    /// A line "name:references" for each loaded bundle.
    std::string DebugString() const;

    void Dispose() override;

private:
    struct Load {
        Task<> task;
        int sharers = 0;  ///< The calls that joined after the first.
    };

    Task<> LoadFromFile(std::string name);
    Instance& FindAsset(const std::string& bundleName, const std::string& assetName) const;
    [[noreturn]] static void ThrowWrongKind(const std::string& assetName, const std::type_info& wanted);

    std::map<std::string, ABInfo> bundles;
    std::unordered_map<std::string, std::unordered_map<std::string, Ref<Instance>>> resourceCache;
    std::unordered_map<std::string, Load> loading_;
};

}  // namespace rt
