/*
 * Opens a bundle by reading its index and stored lines into records, and parses an asset's line
 * when that asset is first needed. Load and LoadAll go through LoadWithNeeds, which gathers the
 * asset and all it needs that is not loaded yet, and LoadRecords, which creates those and then
 * fills them. Records hold loaded assets through shared pointers, and a map by digest lets other
 * bundles join in; the last holder to go destroys the asset.
 */
#include "engine/assets/Bundle.h"

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/Archive.h"
#include "engine/assets/StoredAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"

namespace rt {

/// Keeps an asset alive for as long as a bundle holds this.
struct Bundle::Loaded {
    ~Loaded() {
        if (asset) DestroyNow(asset);  // Not after the engine's end, which has taken it already.
    }

    Ref<Instance> asset;
};

// Weak, so that the map keeps nothing loaded: once the last bundle lets go, the lock in
// LoadRecords gives null and the asset is made anew.
struct Bundle::LoadedByDigest : std::unordered_map<std::string, std::weak_ptr<Loaded>> {};

Bundle::Bundle(const std::string& path) : archive_(std::make_shared<Archive>(path)) {
    const Json index = Json::parse(archive_->Read(bundle_format::kIndexFile));
    if (index.at("format") != bundle_format::kVersion) throw ContentError(path + " is of another format");
    std::istringstream lines(archive_->Read(bundle_format::kFieldsFile));
    for (const Json& asset : index.at("assets")) {
        Record& record = records_[asset.at("id")] = {asset.at("name"), asset.at("digest"), {}, asset.at("needs")};
        // Lines have no id of their own: the first belongs to the index's first asset, and so on.
        if (!std::getline(lines, record.stored)) throw ContentError(path + " lacks assets that its index names");
    }
    for (const Json& entry : index.at("listed")) listed_.emplace_back(entry.at("name"), entry.at("id"));
}

Bundle::~Bundle() = default;

std::vector<Bundle::Listed> Bundle::LoadAll() {
    std::vector<Listed> assets;
    for (const auto& [name, id] : listed_) assets.push_back({name, LoadWithNeeds(id)});
    return assets;
}

std::vector<Bundle::Listed> Bundle::Load(std::string_view wanted) {
    const std::string lowerCase = ToLower(wanted);
    std::vector<Listed> assets;
    for (const auto& [name, id] : listed_) {
        if (name.size() == wanted.size() && ToLower(name) == lowerCase) assets.push_back({name, LoadWithNeeds(id)});
    }
    return assets;
}

Ref<Instance> Bundle::LoadWithNeeds(const std::string& id) {
    std::vector<std::string> missing;
    std::set<std::string> seen;
    const auto want = [&](const std::string& wanted) {
        if (!records_.contains(wanted)) throw ContentError("the bundle lacks " + wanted);
        if (!records_[wanted].loaded && seen.insert(wanted).second) missing.push_back(wanted);
    };
    want(id);
    // By index, since want appends to the list while it is walked. Assets that need each other do
    // not loop for ever, because seen admits an id once.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        for (const std::string& need : records_[missing[i]].needs) want(need);
    }

    try {
        LoadRecords(missing);
    } catch (...) {
        // Assets may be created but not filled by now. Letting go of the whole batch keeps a later
        // call from taking them for loaded.
        for (const std::string& failed : missing) records_[failed].loaded = nullptr;
        std::throw_with_nested(ContentError("cannot load " + id));
    }
    return records_[id].loaded->asset;
}

void Bundle::LoadRecords(const std::vector<std::string>& ids) {
    auto& shared = Service<LoadedByDigest>();
    std::vector<std::pair<Ref<Instance>, Json>> created;
    for (const std::string& id : ids) {
        Record& record = records_[id];
        record.loaded = shared[record.digest].lock();
        if (record.loaded) continue;
        Json stored = Json::parse(record.stored);
        shared[record.digest] = record.loaded = std::make_shared<Loaded>();
        // The kind is what precedes the colon: "text" for "text:units".
        record.loaded->asset = CreateStoredAsset(id.substr(0, id.find(':')), record.name, stored);
        created.emplace_back(record.loaded->asset, std::move(stored));
    }

    // Filling waits until the whole batch exists, so that references resolve in either direction,
    // cycles included.
    AssetResolver resolver;
    resolver.asset = [this](std::string_view kind, std::string_view name) -> Ref<Instance> {
        const auto record = records_.find(std::string(kind).append(":").append(name));
        return record != records_.end() && record->second.loaded ? record->second.loaded->asset : nullptr;
    };
    resolver.payload = [this](std::string_view file) -> Payload {
        if (!archive_->Contains(std::string(file))) return nullptr;
        // Holds the archive itself, so a payload can still be read after the bundle is gone.
        // Nothing is read until it is called.
        return [archive = archive_, name = std::string(file)] { return archive->Read(name); };
    };
    for (const auto& [asset, stored] : created) FillStoredAsset(*asset, stored, resolver);
}

}  // namespace rt
