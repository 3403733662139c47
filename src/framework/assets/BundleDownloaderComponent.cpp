#include "framework/assets/BundleDownloaderComponent.h"

#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "engine/os/Md5.h"
#include "framework/assets/BundleHelper.h"
#include "framework/core/GlobalConfigComponent.h"

namespace rt {
namespace {

constexpr float kSecondsBetweenTries = 0.5f;

VersionConfig ReadPackagedList() {
    const std::string path = files::PackagedDataFolder() + '/' + VersionConfig::kFileName;
    if (files::Exists(path)) return VersionConfig::Parse(files::Read(path));
    const Ref<TextAsset> builtIn = resources::Load<TextAsset>("Version");
    if (!builtIn) throw std::runtime_error("no version list: " + path);
    return VersionConfig::Parse(builtIn->text);
}

std::string UrlOf(const std::string& fileName) {
    return GlobalConfigComponent::Inst().GlobalProto.GetUrl() + "ShippedData/" + http::Escape(fileName);
}

void Verify(const FileVersionInfo& bundle, const std::string& bytes) {
    if (std::ssize(bytes) != bundle.Size) {
        throw std::runtime_error(fmt::format("{} bytes arrived, {} are listed", bytes.size(), bundle.Size));
    }
    if (const std::string digest = Md5(bytes); digest != bundle.MD5) {
        throw std::runtime_error(fmt::format("the digest is {}, {} is listed", digest, bundle.MD5));
    }
}

}  // namespace

Task<> BundleDownloaderComponent::StartAsync() {
    const VersionConfig packaged = ReadPackagedList();
    if (!GlobalConfigComponent::Inst().isNetworking) co_return;

    const std::string serverList = co_await http::Get(UrlOf(VersionConfig::kFileName));
    remoteVersionConfig = VersionConfig::Parse(serverList);
    files::MakeFolder(BundleHelper::HotUpdateFolder());
    DeleteStaleFiles();
    QueueChangedBundles(packaged);
}

void BundleDownloaderComponent::DeleteStaleFiles() const {
    const std::string folder = BundleHelper::HotUpdateFolder();
    for (const std::string& name : files::List(folder)) {
        if (name != VersionConfig::kFileName && !remoteVersionConfig.Find(name)) files::Delete(folder + name);
    }
}

void BundleDownloaderComponent::QueueChangedBundles(const VersionConfig& packaged) {
    for (const FileVersionInfo& entry : remoteVersionConfig.FileInfoDict) {
        const std::string local = BundleHelper::GetBundleMD5(packaged, entry.File);
        log::Debug("BroskLog: Down {} After{}", entry.MD5, local);
        if (local == entry.MD5) continue;
        bundles.push_back(entry.File);
        TotalSize += entry.Size;
    }
}

Task<> BundleDownloaderComponent::DownloadAsync() {
    log::Debug("{}", bundles.size());
    while (!bundles.empty()) {
        downloadingBundle = bundles.front();
        bundles.pop_front();
        co_await DownloadWithRetries(*remoteVersionConfig.Find(downloadingBundle));
        downloadedBundles.insert(std::exchange(downloadingBundle, ""));
    }
}

Task<> BundleDownloaderComponent::DownloadWithRetries(FileVersionInfo bundle) {
    for (int tries = 1;; ++tries) {
        webRequest = std::make_shared<http::Progress>();
        try {
            const std::string bytes = co_await http::Get(UrlOf(bundle.File), webRequest);
            Verify(bundle, bytes);
            files::Replace(BundleHelper::HotUpdateFolder() + bundle.File, bytes);
            webRequest.reset();
            co_return;
        } catch (const std::exception& failure) {
            webRequest.reset();
            log::Error("download bundle error: {}\n{}", bundle.File, failure.what());
            if (tries == kTriesPerBundle) std::throw_with_nested(std::runtime_error("cannot download " + bundle.File));
        }
        co_await Seconds(kSecondsBetweenTries);
    }
}

int BundleDownloaderComponent::Progress() const {
    if (TotalSize == 0) return 0;
    std::int64_t arrived = webRequest ? webRequest->bytesReceived.load() : 0;
    for (const std::string& name : downloadedBundles) arrived += remoteVersionConfig.Find(name)->Size;
    return static_cast<int>(arrived * 100 / TotalSize);
}

void BundleDownloaderComponent::Dispose() {
    if (IsDisposed()) return;
    BaseBehaviour::Dispose();
    bundles.clear();
}

}  // namespace rt
