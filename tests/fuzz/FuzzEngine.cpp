/*
 * Splits fuzz input into lines and keeps one engine in a function-local static, so that inputs
 * after the first reuse it.
 */
#include "fuzz/FuzzEngine.h"

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "editor/EditorTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace rt::fuzz {

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // With no '\n' left the rest is the last line; npos + 1 would wrap to 0 and the loop would
        // never end. "a\n\nb\n" gives "a", "" and "b".
        text.remove_prefix(end == text.npos ? text.size() : end + 1);
    }
    return lines;
}

const std::string& StartEngine() {
    static std::string folder;
    static std::optional<Engine> engine;
    if (engine) return folder;
    folder = std::filesystem::temp_directory_path() / "roundtown-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so from here on the string holds the real path.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    EngineSettings settings;
    settings.persistentDataDir = folder + "/persistent";
    settings.packagedDataDir = folder + "/packaged";
    std::filesystem::create_directory(settings.persistentDataDir);
    std::filesystem::create_directory(settings.packagedDataDir);
    engine.emplace(std::move(settings), std::make_shared<VirtualClock>());
    log::SetSink([](log::Level, std::string_view) {});
    RegisterEditorTypes(TypeRegistry::Current());
    return folder;
}

}  // namespace rt::fuzz
