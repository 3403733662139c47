/*
 * Packs the content into named files and brings the output folder in line with them. ComposeOutput
 * works in a fixed order, since each step takes in the one before: bundles, manifest, version
 * list, built-in resources. WriteOutput then compares the result with the folder.
 */
#include "pack/Output.h"

#include "editor/layout/SceneHelper.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Resources.h"

namespace rt::pack {
namespace {

constexpr const char* kBundleExtension = ".vbundle";
constexpr const char* kLayoutExtension = ".txt";

std::string LayoutFileOf(const std::string& room) {
    return std::string(GameEditor::SceneHelper::kShippedFolder) + '/' + room + kLayoutExtension;
}

/// Whether the packer made the file and may remove it when it is no longer made.
bool IsOurs(const std::string& name) {
    const std::string layouts = std::string(GameEditor::SceneHelper::kShippedFolder) + '/';
    if (name.starts_with(layouts)) return name.ends_with(kLayoutExtension);
    return name.ends_with(kBundleExtension) && name.find('/') == std::string::npos;
}

// Lists just what it is given, so ComposeOutput calls it before it adds Version.txt, the resources
// and the layouts.
std::string VersionList(const OutputFiles& bundles) {
    Json entries = Json::object();
    size_t total = 0;
    for (const auto& [name, bytes] : bundles) {
        entries[name] = {{"File", name}, {"MD5", Md5(bytes)}, {"Size", bytes.size()}};
        total += bytes.size();
    }
    return Json{{"Version", 1}, {"TotalSize", total}, {"FileInfoDict", entries}}.dump(2) + "\n";
}

}  // namespace

OutputFiles ComposeOutput(Content content) {
    BundleWriter writer;
    for (auto& [id, asset] : content.assets) writer.Add(id, asset.fields, asset.name, std::move(asset.payload));

    const std::vector<std::pair<std::string, Link>> bundles(content.bundles.begin(), content.bundles.end());
    std::vector<std::string> bytes(bundles.size());
    // All assets are in the writer by now, and each job fills its own slot, so the jobs share no
    // output.
    ParallelFor(bundles.size(), [&](size_t i) { bytes[i] = writer.Bytes({{bundles[i].first, bundles[i].second.id}}); });

    OutputFiles files;
    Json dependencies = Json::object();
    for (size_t i = 0; i < bundles.size(); ++i) {
        const std::string name = ToLower(bundles[i].first) + kBundleExtension;
        files[name] = std::move(bytes[i]);
        dependencies[name] = Json::array();  // Each bundle holds all that it needs.
    }
    // Waits for the loop above, which gathers the names of all the bundles.
    writer.Add("manifest:shipped", {{"dependencies", dependencies}}, BundleManifest::kAssetName);
    files[BundleManifest::kBundleName] = writer.Bytes({{BundleManifest::kAssetName, "manifest:shipped"}});

    // Taken after the manifest joins `files`, so that the list covers it too.
    const std::string versions = VersionList(files);
    files["Version.txt"] = versions;
    // The same text also goes into the resources, which are therefore written after it.
    writer.Add("text:Version", {{"text", versions}}).List("Version", "text:Version");
    for (const auto& [path, link] : content.resources) writer.List(path, link.id);
    files[resources::kFileName] = writer.Bytes();
    // Beside the bundles, and not in the version list: the game never downloads them.
    for (auto& [room, text] : content.roomLayouts) files[LayoutFileOf(room)] = std::move(text);
    return files;
}

std::vector<std::string> WriteOutput(const fs::path& folder, const OutputFiles& files) {
    std::vector<std::string> written;
    for (const auto& [name, bytes] : files) {
        // An equal file is left untouched and is not reported.
        if (fs::exists(folder / name) && ReadFile(folder / name) == bytes) continue;
        WriteFile(folder / name, bytes);
        written.push_back(name);
    }
    for (const std::string& name : ListFiles(folder)) {
        // Removed files do not appear in the returned names.
        if (IsOurs(name) && !files.contains(name)) fs::remove(folder / name);
    }
    return written;
}

}  // namespace rt::pack
