#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

#include "app/Boot.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/EventPump.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"

namespace rt {
namespace {

struct Options {
    std::string dataDir;
    WindowSettings window;
    StartUpOverrides overrides;
};

PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    const PixelSize size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size.width <= 0 || size.height <= 0) {
        throw CLI::ValidationError("--size", "expected a width and a height, such as 1334x750");
    }
    return size;
}

void DeclareOptions(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataDir, "Where saves, preferences and downloads are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.window.size = ParseSize(text); },
           "The window's size")
        ->type_name("WxH");
    app.add_flag("--debug", options.overrides.debug, "Write the diagnostic log");
    app.add_option("--server", options.overrides.server, "Update the bundles from this server")->type_name("URL");
    app.add_option("--map", options.overrides.map, "1, 2 or 3: that section of the town alone; 0: all")->type_name("N");
}

void Play(const Options& options) {
    EngineSettings settings;
    settings.packagedDataDir = FindPackagedData();
    settings.persistentDataDir = options.dataDir.empty() ? DefaultPersistentData() : options.dataDir;

    Window window(options.window);
    const PixelSize screen = LogicalScreenFor(window.Size());
    settings.screenWidth = screen.width;
    settings.screenHeight = screen.height;

    Engine engine(settings);
    Renderer::Start(window);
    audio::OpenDevice();
    BootGame(options.overrides);
    while (input::PumpEvents(window)) engine.Frame();
    engine.Quitting();
}

}  // namespace
}  // namespace rt

int main(int argc, char** argv) {
    CLI::App app("Roundtown: a round town to play in", "roundtown");
    rt::Options options;
    rt::DeclareOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    try {
        rt::Play(options);
    } catch (...) {
        std::cerr << "roundtown: " << rt::log::Describe(std::current_exception()) << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
