/*
 * Serves the built-in resources from one bundle, opened at the first request that finds its file
 * and then kept in an engine service.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <optional>

#include "engine/scene/Scene.h"

namespace rt::resources {
namespace {

struct BuiltIn {
    std::optional<Bundle> bundle;
};

std::string FilePath() { return std::filesystem::path(Engine::Current().Settings().packagedDataDir) / kFileName; }

}  // namespace

bool AreInstalled() { return std::filesystem::exists(FilePath()); }

std::vector<Bundle::Listed> LoadAll(std::string_view path) {
    std::optional<Bundle>& bundle = Service<BuiltIn>().bundle;
    if (!bundle && !AreInstalled()) return {};
    // If opening throws, the optional stays empty and the next call tries again. Once open, the
    // file is not looked for again.
    if (!bundle) bundle.emplace(FilePath());
    return bundle->Load(path);
}

void LoadScene(const std::string& name) {
    const Ref<Object> layout = Load<Object>(kSceneFolder + name);
    if (!layout) throw std::runtime_error("there is no scene \"" + name + "\" in " + FilePath());
    Scene::Current().Load(name, *layout);
}

}  // namespace rt::resources
