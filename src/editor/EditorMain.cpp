// The developer scenes: the room editor and the item-picture browser, in a window of their own.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "app/Boot.h"
#include "editor/EditorTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventPump.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {
namespace {

// The defaults hold for whatever the command line leaves out. `size` has no option of its own.
struct Options {
    std::string scene = "editor";
    std::string dataDir;
    PixelSize size{1400, 800};
};

/// The name of the developer scene that a command names.
std::string SceneFor(const std::string& command) { return command == "sprites" ? "Sprites" : "Editor"; }

// Sets up the window, the engine and the scene, then runs frames until the event pump reports the
// end. `engine` is declared after `window`, so it is destroyed first, while the window still
// exists.
void Open(const Options& options) {
    EngineSettings settings;
    settings.packagedDataDir = FindPackagedData();
    settings.persistentDataDir = options.dataDir.empty() ? DefaultPersistentData() : options.dataDir;

    Window window({.title = "Roundtown editor", .size = options.size});
    // The engine is told the same size that the window was asked for, and before it is built from
    // these settings.
    settings.screenWidth = options.size.width;
    settings.screenHeight = options.size.height;

    Engine engine(settings);
    Renderer::Start(window);
    audio::OpenDevice();
    // Registered before the scene is loaded, so that the scene's components find their types.
    RegisterEditorTypes(TypeRegistry::Current());
    files::MakeFolder(files::PersistentDataFolder());
    resources::LoadScene(SceneFor(options.scene));
    while (input::PumpEvents(window)) engine.Frame();
    engine.Quitting();
}

}  // namespace
}  // namespace rt

int main(int argc, char** argv) {
    CLI::App app("Roundtown's developer scenes: the room editor, and the browser of item pictures", "roundtown-editor");
    rt::Options options;
    // The check lets only these two words through, so the fallback in `SceneFor` stands for
    // "editor" alone.
    app.add_option("scene", options.scene, "editor or sprites")->check(CLI::IsMember({"editor", "sprites"}));
    app.add_option("--data-dir", options.dataDir, "Where saved layouts and preferences are kept")->type_name("DIR");
    // On `--help` or a bad argument this macro returns from `main` with CLI11's exit code, before
    // a window is opened.
    CLI11_PARSE(app, argc, argv);
    try {
        rt::Open(options);
    } catch (...) {
        std::cerr << "roundtown-editor: " << rt::log::Describe(std::current_exception()) << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
