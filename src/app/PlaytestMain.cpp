// The tests' player: the shipped game with no window, on a virtual clock, driven by a script of touches.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/Boot.h"
#include "app/playtest/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/os/Window.h"
#include "engine/render/Renderer.h"

namespace rt {
namespace {

constexpr PixelSize kScreen{1334, 750};

struct Options {
    std::string dataDir;
    std::uint32_t seed = 1;
    std::string script;
};

int Play(const Options& options) {
    EngineSettings settings;
    settings.packagedDataDir = FindPackagedData();
    settings.persistentDataDir = options.dataDir.empty() ? DefaultPersistentData() : options.dataDir;
    settings.screenWidth = kScreen.width;
    settings.screenHeight = kScreen.height;

    Window window({.size = kScreen, .offscreen = true, .vsync = false});
    Engine engine(settings, std::make_shared<VirtualClock>());
    random::Seed(options.seed);
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    log::SetEnabled(false);
    BootGame();

    Player player(engine, std::cout);
    bool played = false;
    if (options.script.empty() || options.script == "-") {
        played = player.Run(std::cin, std::cerr);
    } else {
        std::ifstream script(options.script);
        if (!script) throw std::runtime_error("cannot read " + options.script);
        played = player.Run(script, std::cerr);
    }
    engine.Quitting();
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace rt

int main(int argc, char** argv) {
    CLI::App app("Plays Roundtown from a script of touches, with no window", "playtest");
    rt::Options options;
    app.add_option("--data-dir", options.dataDir, "Where saves and preferences are kept")->type_name("DIR");
    app.add_option("--seed", options.seed, "Seeds the random source")->type_name("N");
    app.add_option("SCRIPT", options.script, "One command a line; standard input when left out");
    CLI11_PARSE(app, argc, argv);
    try {
        return rt::Play(options);
    } catch (...) {
        std::cerr << "playtest: " << rt::log::Describe(std::current_exception()) << '\n';
        return EXIT_FAILURE;
    }
}
