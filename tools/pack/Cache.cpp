#include "pack/Cache.h"

namespace rt::pack {
namespace {

// A result is stored behind its own digest, so that a file damaged by a power cut is made again rather than shipped.
constexpr size_t kDigestLength = 32;

}  // namespace

std::optional<std::string> Cache::Find(std::string_view recipe) const {
    const fs::path path = PathOf(recipe);
    if (!fs::exists(path)) return std::nullopt;
    const std::string stored = ReadFile(path);
    if (stored.size() < kDigestLength) return std::nullopt;
    std::string result = stored.substr(kDigestLength);
    if (!stored.starts_with(Md5(result))) return std::nullopt;
    return result;
}

void Cache::Store(std::string_view recipe, std::string_view result) const {
    WriteFile(PathOf(recipe), Md5(result).append(result));
}

std::string Cache::Get(std::string_view recipe, const std::function<std::string()>& make) const {
    if (auto kept = Find(recipe)) return std::move(*kept);
    std::string result = make();
    Store(recipe, result);
    return result;
}

fs::path Cache::PathOf(std::string_view recipe) const {
    const std::string digest = Md5(recipe);
    return folder_ / digest.substr(0, 2) / digest;
}

}  // namespace rt::pack
