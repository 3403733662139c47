#include "framework/assets/VersionConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/JsonNumber.h"

namespace rt {
namespace {

/// Whether the name, put after a folder's path, names a file in that very folder.
bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name.find("..") == name.npos && name.find_first_of("/\\\0"sv) == name.npos;
}

FileVersionInfo ParseEntry(const std::string& key, const Json& stored) {
    FileVersionInfo entry{stored.at("File"), stored.at("MD5"), NumberAs<std::int64_t>(stored.at("Size"))};
    if (entry.File != key || !IsPlainFileName(entry.File)) {
        throw std::runtime_error("bad file name " + stored.at("File").dump() + " under " + Json(key).dump());
    }
    return entry;
}

}  // namespace

VersionConfig VersionConfig::Parse(std::string_view text) {
    try {
        const Json stored = Json::parse(text);
        const auto entries = stored.find("FileInfoDict");
        if (entries == stored.end() || !entries->is_object()) throw std::runtime_error("no \"FileInfoDict\"");

        const auto number = [&]<class T>(const char* key, T) {
            return stored.contains(key) ? NumberAs<T>(stored[key]) : T{};
        };
        VersionConfig list{number("Version", 0), number("TotalSize", std::int64_t{0})};
        for (const auto& [key, entry] : entries->items()) list.FileInfoDict.push_back(ParseEntry(key, entry));
        return list;
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error("version list refused"));
    }
}

const FileVersionInfo* VersionConfig::Find(std::string_view file) const {
    const auto found = std::ranges::find(FileInfoDict, file, &FileVersionInfo::File);
    return found == FileInfoDict.end() ? nullptr : &*found;
}

}  // namespace rt
