#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace rt::shipped {

using Json = nlohmann::ordered_json;

/// The stored form of every asset that the packed game ships, by id ("kind:name"), read straight from its files: the
/// bundles and the built-in resources. An asset that two files hold is the same in both.
const std::map<std::string, Json>& Assets();

/// What the files list by name, with the ids of the assets: a room's templates, the built-in resources.
const std::multimap<std::string, std::string>& Listed();

/// A file that an asset's stored form names, from the file that ships the asset.
std::string Payload(const std::string& assetId, const std::string& file);

/// The rows of a configuration table, as the packer wrote them.
std::vector<Json> TableRows(const std::string& table);

/// The stored template of a unit, or null when there is none.
const Json* UnitTemplate(long long assetId);

/// The classes of the components in a stored node and all below it.
std::set<std::string> ClassesIn(const Json& node);

}  // namespace rt::shipped
