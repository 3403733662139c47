#include "app/Boot.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/Types.h"
#include "engine/assets/Resources.h"
#include "engine/core/Text.h"
#include "engine/os/Files.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/core/GlobalConfigComponent.h"
#include "framework/core/Init.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

void Apply(const StartUpOverrides& overrides, Init& settings) {
    if (overrides.debug) settings.isDebugEnabled = true;
    if (overrides.map) settings.gameConfigData = ToText(*overrides.map);
    if (overrides.server) {
        settings.isNetworking = true;
        GlobalConfigComponent::OverrideServerUrl(*overrides.server);
    }
}

}  // namespace

std::string FindPackagedData() {
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "data";
    const fs::path resourceFile = folder / resources::kFileName;
    if (!fs::exists(resourceFile))
        throw std::runtime_error("the game's content is missing: no " + resourceFile.string());
    return folder;
}

std::string DefaultPersistentData() {
    if (const fs::path dataHome = PathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / "roundtown";
    }
    const fs::path home = PathFromEnvironment("HOME");
    if (home.empty()) throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
    return home / ".local/share/roundtown";
}

void BootGame(const StartUpOverrides& overrides) {
    RegisterTypes(TypeRegistry::Current());
    files::MakeFolder(files::PersistentDataFolder());
    // The stored scene is changed before it is loaded, because `Init` acts on its settings as soon as it is created.
    const Ref<Object> stored = resources::Load<Object>(std::string(resources::kSceneFolder) + Init::kSceneName);
    if (stored) Apply(overrides, *stored->GetComponentInChildren<Init>());
    resources::LoadScene(Init::kSceneName);
}

}  // namespace rt
