/*
 * Collects assets in stored form and packs those that are listed, with all they refer to, into one
 * archive. Add does the work that concerns one asset alone: its text, its own digest and the
 * strings that may be references. Bytes does what depends on the others, so assets may be added in
 * any order before it. It walks records in id order, which makes the output independent of the
 * order of adding.
 */
#include "engine/assets/BundleWriter.h"

#include <md5.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "engine/assets/Archive.h"
#include "engine/assets/Bundle.h"

namespace rt {
namespace {

std::string Digest(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

// Gathers candidates: any string value with a colon, at any depth, but no object keys. A plain
// text such as "Note: hi" gets in too, and NeedsOf drops it unless an asset has that id.
void CollectMentions(const Json& value, std::set<std::string>& mentions) {
    if (value.is_structured()) {
        for (const Json& element : value) CollectMentions(element, mentions);
    } else if (value.is_string() && value.get_ref<const std::string&>().find(':') != std::string::npos) {
        mentions.insert(value.get<std::string>());
    }
}

}  // namespace

BundleWriter& BundleWriter::Add(const std::string& id, const Json& stored, std::string name, std::string payload) {
    Record& record = records_[id];
    // "text:units" gives "units". Without a colon, npos + 1 wraps to 0 and the whole id is the
    // name.
    record.name = name.empty() ? id.substr(id.find(':') + 1) : std::move(name);
    // Without indentation the dump is a single line, with line breaks in texts escaped. The
    // bundle's reader relies on one line for each asset.
    record.stored = stored.dump();
    record.file = stored.contains("file") ? stored["file"].get<std::string>() : "";
    record.payload = std::move(payload);
    record.ownDigest = Digest(id + '\n' + record.name + '\n' + record.stored + '\n' + Digest(record.payload));
    std::set<std::string> mentions;
    CollectMentions(stored, mentions);
    record.mentions.assign(mentions.begin(), mentions.end());
    return *this;
}

BundleWriter& BundleWriter::List(std::string name, std::string id) {
    listed_.emplace_back(std::move(name), std::move(id));
    return *this;
}

std::vector<std::string> BundleWriter::NeedsOf(const std::string& id) const {
    if (!records_.contains(id)) throw std::invalid_argument(id + " is listed but was not added");
    std::vector<std::string> needs = records_.at(id).mentions;
    std::erase_if(needs, [&](const std::string& mention) { return !records_.contains(mention); });
    return needs;
}

std::vector<std::string> BundleWriter::Closure(std::vector<std::string> ids) const {
    std::set<std::string> reached;
    while (!ids.empty()) {
        const std::string id = std::move(ids.back());
        ids.pop_back();
        // Skipping ids already reached ends the walk on cycles.
        if (!reached.insert(id).second) continue;
        for (std::string& need : NeedsOf(id)) ids.push_back(std::move(need));
    }
    return {reached.begin(), reached.end()};
}

std::string BundleWriter::Bytes() const { return Bytes(listed_); }

std::string BundleWriter::Bytes(const std::vector<std::pair<std::string, std::string>>& listed) const {
    Json entries = Json::array(), assets = Json::array();
    std::vector<std::string> roots;
    for (const auto& [name, id] : listed) {
        entries.push_back({{"name", name}, {"id", id}});
        roots.push_back(id);
    }

    std::string lines;
    std::map<std::string, std::string_view> payloads;
    for (const std::string& id : Closure(roots)) {
        const Record& record = records_.at(id);
        std::string digests = record.ownDigest;
        // The digest covers all that the asset reaches, so a change deep down changes it too. Its
        // own digest comes first because assets in a cycle reach the same set: a and b hash "a a
        // b" and "b a b", and so stay distinct.
        for (const std::string& reached : Closure({id})) digests += records_.at(reached).ownDigest;
        assets.push_back({{"id", id}, {"name", record.name}, {"digest", Digest(digests)}, {"needs", NeedsOf(id)}});
        lines += record.stored + '\n';
        // Keyed by file name, so a file that several assets name is stored once.
        if (!record.file.empty()) payloads[record.file] = record.payload;
    }

    const std::string index =
        Json{{"format", bundle_format::kVersion}, {"listed", std::move(entries)}, {"assets", std::move(assets)}}.dump();
    std::vector<Archive::File> files{{bundle_format::kIndexFile, index, true},
                                     {bundle_format::kFieldsFile, lines, true}};
    for (const auto& [name, bytes] : payloads) files.push_back({name, bytes});
    return Archive::Compose(files);
}

void BundleWriter::Write(const std::string& path) const {
    // Flushing before the test brings out write errors that would otherwise sit in the stream's
    // buffer.
    if (!(std::ofstream(path, std::ios::binary) << Bytes() << std::flush))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace rt
