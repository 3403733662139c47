#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace rt {

class Archive;

/// An open bundle file. It lists some assets by name, and holds everything that those refer to.
///
/// An asset that is the same in two open bundles, down to all that it refers to, is loaded once and shared. So a
/// room's bundle can repeat the catalogue's templates at no cost, and wins only where an update changed something.
class Bundle {
public:
    struct Listed {
        std::string name;
        Ref<Instance> asset;  ///< An `Object` for a template, otherwise an `Asset`.
    };

    /// Throws when the file is missing, cut off or no bundle.
    explicit Bundle(const std::string& path);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    /// Unloads: destroys the assets that no other open bundle shares.
    ~Bundle();

    /// The listed assets, in order. Throws when one does not fit the code, and then leaves nothing of it behind.
    std::vector<Listed> LoadAll();
    /// Only those listed under `name`, whatever its case; there may be one of each kind.
    std::vector<Listed> Load(std::string_view name);

private:
    struct Loaded;
    struct LoadedByDigest;

    struct Record {
        std::string name, digest, stored;
        std::vector<std::string> needs;
        std::shared_ptr<Loaded> loaded;
    };

    Ref<Instance> LoadWithNeeds(const std::string& id);
    void LoadRecords(const std::vector<std::string>& ids);

    std::shared_ptr<Archive> archive_;
    std::map<std::string, Record> records_;                    ///< By id: "kind:name".
    std::vector<std::pair<std::string, std::string>> listed_;  ///< Name and id.
};

/// The files that every bundle's archive has, beside the payloads.
namespace bundle_format {

constexpr int kVersion = 1;
constexpr const char* kIndexFile = "index.json";     ///< What is listed; each asset's id, name, digest and needs.
constexpr const char* kFieldsFile = "assets.jsonl";  ///< Each asset's stored form on a line, in the index's order.

}  // namespace bundle_format
}  // namespace rt
