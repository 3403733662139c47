#pragma once

#include <optional>

#include "pack/Support.h"

namespace rt::pack {

/// Results of slow steps, kept on disk under the digest of their recipe: a text that holds everything the result
/// depends on, and a version to raise when the step itself changes. Threads and processes may share one folder.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    std::optional<std::string> Find(std::string_view recipe) const;
    void Store(std::string_view recipe, std::string_view result) const;
    /// The kept result, or else that of `make`, which is then kept.
    std::string Get(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    fs::path PathOf(std::string_view recipe) const;

    fs::path folder_;
};

}  // namespace rt::pack
