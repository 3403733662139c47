#include "framework/assets/BundleHelper.h"

#include "engine/assets/BundleManifest.h"
#include "engine/os/Files.h"
#include "engine/os/Md5.h"
#include "framework/assets/BundleDownloaderComponent.h"
#include "framework/assets/VersionConfig.h"

namespace rt {

Task<> BundleHelper::DownloadBundle(ProgressSink) {
    const Ref downloader = Game::Scene().AddComponent<BundleDownloaderComponent>();
    co_await downloader->StartAsync();
    co_await downloader->DownloadAsync();

    const Ref<ResourcesComponent> resources = Game::Manager<ResourcesComponent>();
    co_await resources->LoadOneBundle(BundleManifest::kBundleName);
    ResourcesComponent::AssetBundleManifestObject =
        resources->GetAsset<BundleManifest>(BundleManifest::kBundleName, BundleManifest::kAssetName);
}

std::string BundleHelper::GetBundleMD5(const VersionConfig& packaged, const std::string& fileName) {
    if (const std::string downloaded = HotUpdateFolder() + fileName; files::Exists(downloaded)) {
        return Md5OfFile(downloaded);
    }
    const FileVersionInfo* entry = packaged.Find(fileName);
    return entry ? entry->MD5 : "";
}

std::string BundleHelper::HotUpdateFolder() {
    return files::PersistentDataFolder() + '/' + Engine::Current().Settings().productName + '/';
}

}  // namespace rt
