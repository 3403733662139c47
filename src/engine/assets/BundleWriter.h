#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace rt {

/// Makes bundle files, for the packer and for tests. It needs no running engine.
///
///     BundleWriter writer;
///     writer.Add("text:units", {{"text", "…"}});
///     writer.Add("template:Config", node);  // refers to "text:units"
///     writer.List("Config", "template:Config");
///     writer.Write(folder + "/config.vbundle");
class BundleWriter {
public:
    /// Adds an asset in its stored form. `id` is "kind:name"; the asset is called `name`, or as in its id without one.
    /// `payload` is the content of the file that its "file" field names.
    BundleWriter& Add(const std::string& id, const Json& stored, std::string name = {}, std::string payload = {});
    /// Offers an added asset under `name`.
    BundleWriter& List(std::string name, std::string id);

    /// A bundle of the listed assets and all that they refer to. The same assets always give the same bytes.
    std::string Bytes() const;
    void Write(const std::string& path) const;

    /// A bundle that lists `listed` (names and ids) in place of what `List` was given. Any thread may ask.
    std::string Bytes(const std::vector<std::pair<std::string, std::string>>& listed) const;

private:
    struct Record {
        std::string name, stored, file, payload;
        std::string ownDigest;
        std::vector<std::string> mentions;  ///< The texts in its fields that could be ids.
    };

    std::vector<std::string> NeedsOf(const std::string& id) const;
    std::vector<std::string> Closure(std::vector<std::string> ids) const;

    std::map<std::string, Record> records_;
    std::vector<std::pair<std::string, std::string>> listed_;
};

}  // namespace rt
