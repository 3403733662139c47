/*
 * Reads the index and the stored fields of the packed bundles and the built-in resources into one
 * set of maps, held for the whole run. The first call to an accessor that goes through `All()`
 * reads the files; later calls share that result, so references and pointers into it stay valid.
 * `Payload` opens the owning archive again on each call.
 */
#include "play/ShippedData.h"

#include <filesystem>
#include <stdexcept>

#include "app/Boot.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Text.h"

namespace rt::shipped {
namespace {

namespace fs = std::filesystem;

struct Shipped {
    std::map<std::string, Json> assets;
    std::map<std::string, std::string> files;  ///< Of each asset, by id.
    std::multimap<std::string, std::string> listed;
};

Shipped ReadAll() {
    Shipped shipped;
    for (const fs::directory_entry& entry : fs::directory_iterator(FindPackagedData())) {
        const fs::path& path = entry.path();
        if (path.extension() != ".vbundle" && path.filename() != resources::kFileName) continue;
        Archive archive(path);
        const Json index = Json::parse(archive.Read(bundle_format::kIndexFile));
        const std::vector<std::string> lines = Split(archive.Read(bundle_format::kFieldsFile), '\n');
        for (const Json& entry : index.at("listed")) shipped.listed.emplace(entry.at("name"), entry.at("id"));
        const Json& listed = index.at("assets");
        // Line i of the fields file belongs to entry i of the index, so fewer lines than entries
        // would pair nothing with the last assets. Extra lines, such as an empty one after the
        // last newline, do no harm.
        if (lines.size() < listed.size()) throw std::runtime_error(path.string() + " is cut off");
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const std::string id = listed[i].at("id");
            // The first file read that holds an id supplies both its form and its path, so
            // `Payload` reads from the same archive.
            if (shipped.assets.try_emplace(id, Json::parse(lines[i])).second) shipped.files[id] = path;
        }
    }
    return shipped;
}

const Shipped& All() {
    static const Shipped shipped = ReadAll();
    return shipped;
}

}  // namespace

const std::map<std::string, Json>& Assets() { return All().assets; }

const std::multimap<std::string, std::string>& Listed() { return All().listed; }

std::string Payload(const std::string& assetId, const std::string& file) {
    return Archive(All().files.at(assetId)).Read(file);
}

std::vector<Json> TableRows(const std::string& table) {
    std::vector<Json> rows;
    for (const std::string& line : Split(Assets().at("text:config/" + table).at("text").get<std::string>(), '\n')) {
        // An empty line is no JSON and would make the parser throw.
        if (!line.empty()) rows.push_back(Json::parse(line));
    }
    return rows;
}

const Json* UnitTemplate(long long assetId) {
    const auto found = Assets().find("template:unit/" + std::to_string(assetId));
    return found == Assets().end() ? nullptr : &found->second;
}

std::set<std::string> ClassesIn(const Json& node) {
    std::set<std::string> classes;
    if (node.contains("components")) {
        for (const Json& component : node["components"]) classes.insert(component.value("class", ""));
    }
    if (node.contains("children")) {
        for (const Json& child : node["children"]) classes.merge(ClassesIn(child));
    }
    return classes;
}

}  // namespace rt::shipped
