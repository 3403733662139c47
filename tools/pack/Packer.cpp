#include "pack/Packer.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/assets/StoredAsset.h"
#include "engine/scene/Object.h"
#include "pack/ConfigTables.h"
#include "pack/Evaluator.h"
#include "pack/Layouts.h"
#include "pack/Media.h"
#include "pack/Output.h"

namespace rt::pack {
namespace {

constexpr const char* kRoomsFolder = "rooms";

/// The size and time of a file that comes from a package.
std::string Stamp(const fs::path& path) {
    if (!fs::exists(path)) return "absent";
    return fmt::format("{} {}", fs::file_size(path), fs::last_write_time(path).time_since_epoch().count());
}

/// Differs whenever a file of the folder does.
std::string FolderDigest(const fs::path& folder) {
    std::vector<std::string> lines = ListFiles(folder);
    ParallelFor(lines.size(), [&](size_t i) { lines[i] += " " + Md5(ReadFile(folder / lines[i])); });
    return Md5(fmt::format("{}", fmt::join(lines, "\n")));
}

/// A layout that the editor saved, "rooms/NAME.txt", is the room NAME. It stands in for a room of that name that a
/// Jsonnet file declares, so that a shipped room can be laid out again in the editor.
void DeclareLayoutFiles(const fs::path& folder, const std::vector<std::string>& files, Content& content) {
    for (const std::string& file : files) {
        const fs::path path(file);
        if (path.parent_path() != kRoomsFolder || path.extension() != ".txt") continue;
        const std::string name = path.stem().string();
        std::erase_if(content.layouts, [&](const Declaration& room) {
            return room.value.at("kind") == "room" && room.value.at("name") == name;
        });
        content.layouts.push_back(
            {{{"kind", "room"}, {"name", name}, {"placements", ReadFile(folder / file)}}, {file, "room " + name}});
    }
}

void ReadDeclarations(const fs::path& folder, const Evaluator& evaluator, Content& content, Mistakes& mistakes) {
    const std::vector<std::string> all = ListFiles(folder);
    std::vector<std::string> files = all;
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".jsonnet"); });
    std::vector<Json> values(files.size());
    ParallelFor(files.size(), [&](size_t i) {
        mistakes.Guard({files[i], ""}, [&] { values[i] = evaluator.Evaluate(files[i]); });
    });
    for (size_t i = 0; i < files.size(); ++i) content.Declare(files[i], std::move(values[i]));
    DeclareLayoutFiles(folder, all, content);
}

/// Loads every asset as the game will.
void TryLoading(const Content& content, Mistakes& mistakes) {
    std::map<std::string, Ref<Instance>> loaded;
    for (const auto& [id, asset] : content.assets) {
        mistakes.Guard(asset.origin, [&] { loaded[id] = CreateStoredAsset(KindOf(id), asset.name, asset.fields); });
    }
    AssetResolver resolver;
    resolver.asset = [&](std::string_view kind, std::string_view name) {
        const auto found = loaded.find(fmt::format("{}:{}", kind, name));
        return found == loaded.end() ? nullptr : found->second;
    };
    resolver.payload = [](std::string_view) { return [] { return std::string(); }; };
    for (const auto& [id, instance] : loaded) {
        const AssetSource& asset = content.assets.at(id);
        // What refers to a refused asset would only repeat that mistake.
        const auto isLoaded = [&](const std::string& reference) { return loaded.contains(reference); };
        if (!std::ranges::all_of(asset.references, isLoaded)) continue;
        mistakes.Guard(asset.origin, [&] { FillStoredAsset(*instance, asset.fields, resolver); });
    }
    for (const auto& [id, instance] : loaded) DestroyNow(instance);
}

/// Stops early when the files themselves are at fault, since all that refers to them would be reported too.
void BuildContent(const Settings& settings, const Cache& cache, Content& content, Mistakes& mistakes) {
    Icons icons(settings.icons, cache);
    Pictures pictures(settings.content / "art", icons);
    ReadDeclarations(settings.content, Evaluator(settings.content, pictures, cache), content, mistakes);
    if (mistakes.Any()) return;

    content.resources.emplace(resources::kDefaultFont, Link{resources::kDefaultFont, {"(the packer)", "font"}});
    BuildLayouts(content, mistakes);
    BuildConfigTables(content, mistakes);
    content.Close();
    BuildMedia(content, {pictures, cache, settings.content / "sounds", settings.soundFont, settings.font}, mistakes);
    TryLoading(content, mistakes);
}

}  // namespace

Report Pack(const Settings& settings) {
    if (!fs::is_directory(settings.content))
        throw std::runtime_error("there is no folder " + settings.content.string());
    const Cache cache(settings.cache);
    const std::string recipe =
        fmt::format("pack {} {} {} {} {}", settings.packerVersion, FolderDigest(settings.content),
                    Stamp(settings.icons), Stamp(settings.soundFont), Stamp(settings.font));
    if (cache.Find(recipe) == FolderDigest(settings.output)) return {};

    Mistakes mistakes;
    Content content(mistakes);
    BuildContent(settings, cache, content, mistakes);
    if (mistakes.Any()) return {mistakes.Lines(), {}};

    Report report{{}, WriteOutput(settings.output, ComposeOutput(std::move(content)))};
    cache.Store(recipe, FolderDigest(settings.output));
    return report;
}

}  // namespace rt::pack
