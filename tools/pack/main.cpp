/*
 * Gathers built-in defaults and command-line arguments into one settings object, hands it to the
 * packer, and turns the resulting report into console output and an exit status.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "editor/EditorTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "pack/Packer.h"

int main(int argc, char** argv) try {
    rt::pack::Settings settings{
        .cache = PACK_CACHE, .icons = PACK_ICONS, .soundFont = PACK_SOUND_FONT, .font = PACK_FONT};
    CLI::App app("Packs Roundtown's content into the files that the game loads.");
    app.add_option("content", settings.content, "The folder of sources")->required();
    app.add_option("output", settings.output, "The game's data folder")->required();
    // The flag wins over the environment variable, which wins over the built-in default.
    app.add_option("--cache", settings.cache, "Where slow results are kept")->envname("ROUNDTOWN_PACK_CACHE");
    // Returns from main on --help or bad arguments, before any packing.
    CLI11_PARSE(app, argc, argv);
    // Hashing the running executable changes the version whenever the binary changes; the path is
    // Linux-specific.
    settings.packerVersion = rt::pack::Md5(rt::pack::ReadFile("/proc/self/exe"));

    rt::Engine engine;
    rt::RegisterEditorTypes(rt::TypeRegistry::Current());
    const rt::pack::Report report = rt::pack::Pack(settings);
    for (const std::string& mistake : report.mistakes) fmt::print(stderr, "{}\n", mistake);
    if (!report.written.empty()) fmt::print("Packed {}\n", fmt::join(report.written, ", "));
    // A run can list written files and still return 1.
    return report.mistakes.empty() ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "pack: {}\n", failure.what());
    return 1;
}
