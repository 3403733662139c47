#pragma once

#include "pack/Support.h"

namespace rt::pack {

struct Settings {
    fs::path content;  ///< The sources.
    fs::path output;   ///< The game's packaged data folder.
    fs::path cache;
    fs::path icons;  ///< The icon set's icons.json.
    fs::path soundFont;
    fs::path font;
    std::string packerVersion;  ///< Differs whenever the packer or the game's components may have changed.
};

struct Report {
    std::vector<std::string> mistakes;  ///< "file: key: what". With any, the output is left as it was.
    std::vector<std::string> written;   ///< The output files that changed.
};

/// Turns the content into bundles, the manifest, Version.txt and the built-in resources. It checks them by loading
/// them, so it needs a running engine whose `TypeRegistry` holds the game's types.
Report Pack(const Settings& settings);

}  // namespace rt::pack
