#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"

/// The built-in resources: a bundle in the packaged data folder that no update replaces. Each is loaded on first
/// use and stays for the run. The case of a path does not matter.
namespace rt::resources {

constexpr const char* kFileName = "Resources.pak";
constexpr const char* kDefaultFont = "font:default";
constexpr const char* kSceneFolder = "Scenes/";

/// Whether the game's content is there at all.
bool AreInstalled();

/// The resources at `path`, one of each kind at most. Throws when the file is damaged.
std::vector<Bundle::Listed> LoadAll(std::string_view path);

/// The `T` at `path` (`Object` for a template), or nothing.
template <class T>
Ref<T> Load(std::string_view path) {
    for (const Bundle::Listed& listed : LoadAll(path)) {
        if (const Ref<T> asset = listed.asset.As<T>()) return asset;
    }
    return nullptr;
}

/// Makes the named scene the current one. Throws when there is none.
void LoadScene(const std::string& name);

}  // namespace rt::resources
