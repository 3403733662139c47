#pragma once

#include "pack/Content.h"

namespace rt::pack {

/// From a file's name to its bytes.
using OutputFiles = std::map<std::string, std::string>;

/// The bundles, the manifest, Version.txt and the built-in resources.
OutputFiles ComposeOutput(Content content);

/// Replaces the files that differ, removes the bundles that are no longer made, and returns the names of the former.
std::vector<std::string> WriteOutput(const fs::path& folder, const OutputFiles& files);

}  // namespace rt::pack
