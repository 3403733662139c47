#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "framework/assets/AssetBundleHelper.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/core/Game.h"

namespace rt {

struct VersionConfig;

/// Hears how far a load has come, from 0 to 1.
using ProgressSink = std::function<void(float)>;

/// The game's way to its content: `Ref<Object> config = co_await BundleHelper::LoadAsset<Object>("Config");`
class BundleHelper {
public:
    /// Loads the bundle that is named after the asset, for the rest of the run. Fails when the asset is not a `T`.
    template <class T>
    static Task<Ref<T>> LoadAsset(std::string assetName) {
        const Ref<ResourcesComponent> resources = Game::Manager<ResourcesComponent>();
        const std::string bundleName = AssetBundleHelper::StringToAB(assetName);
        co_await resources->LoadBundle(bundleName);
        co_return resources->GetAsset<T>(bundleName, assetName);
    }
    /// The same; the sink is never called.
    template <class T>
    static Task<Ref<T>> LoadAssetAsync(std::string assetName, const ProgressSink& = nullptr) {
        return LoadAsset<T>(std::move(assetName));
    }
    /// Does nothing: what was loaded through this class stays loaded.
    static void UnLoadAsset(const std::string&) {}

    /// Refreshes the bundles from the server when networking is on, then loads the manifest. The sink is never called.
    static Task<> DownloadBundle(ProgressSink = nullptr);

    /// The digest of the copy of a bundle that would be loaded; empty when there is none.
    static std::string GetBundleMD5(const VersionConfig& packaged, const std::string& fileName);

    /// Where downloaded bundles go, with a trailing separator. They are preferred to the packaged ones.
    static std::string HotUpdateFolder();
};

}  // namespace rt
