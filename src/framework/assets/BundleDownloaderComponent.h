#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>

#include "engine/os/Http.h"
#include "framework/assets/VersionConfig.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Brings the hot-update folder in line with the bundle server.
class BundleDownloaderComponent final : public BaseBehaviour {
public:
    static constexpr int kTriesPerBundle = 3;

    /// With networking on: fetches the server's list, deletes the files that it does not name and queues the bundles
    /// that differ.
    Task<> StartAsync();
    /// Downloads the queued bundles, one at a time. Only a body that matches its entry replaces a file.
    Task<> DownloadAsync();
    /// How much of the queue has arrived, in percent.
    int Progress() const;

    void Dispose() override;

private:
    void DeleteStaleFiles() const;
    void QueueChangedBundles(const VersionConfig& packaged);
    Task<> DownloadWithRetries(FileVersionInfo bundle);

    VersionConfig remoteVersionConfig;
    std::deque<std::string> bundles;
    std::int64_t TotalSize = 0;
    std::set<std::string> downloadedBundles;
    std::string downloadingBundle;
    std::shared_ptr<http::Progress> webRequest;  ///< Of the request under way, if any.
};

}  // namespace rt
