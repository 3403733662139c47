#pragma once

#include "pack/Cache.h"

namespace rt::pack {

struct Sound {
    std::string ogg;
    double seconds = 0;
};

/// Plays `<folder>/<name>.abc` or follows `<folder>/<name>.sox`, and brings the result to the common loudness.
/// Throws when there is neither, when a tool complains, or when the result is silent.
Sound MakeSound(const fs::path& folder, const std::string& name, const fs::path& soundFont, const Cache& cache);

}  // namespace rt::pack
