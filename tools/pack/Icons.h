#pragma once

#include "pack/Cache.h"

namespace rt::pack {

/// The icon set that loose things come from. Safe to share between threads.
class Icons {
public:
    /// `file` is an icon set in Iconify's JSON format.
    Icons(fs::path file, const Cache& cache) : file_(std::move(file)), cache_(cache) {}

    /// The icon as an SVG document cropped to its ink, with its pivot at its foot. Its `data-square` is the side of
    /// the square that it was cropped from. Throws when there is no such icon.
    std::string Svg(const std::string& name);

private:
    std::string Body(const std::string& name, double width) const;
    std::string Crop(const std::string& name);

    fs::path file_;
    const Cache& cache_;
    std::once_flag digested_, parsed_;
    std::string digest_;
    nlohmann::json set_;  ///< Large, so only parsed when the cache lacks an icon.
};

}  // namespace rt::pack
