#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// One bundle in a version list.
struct FileVersionInfo {
    std::string File;
    std::string MD5;
    std::int64_t Size = 0;
};

/// A version list: the bundles that make up one release of the content.
struct VersionConfig {
    static constexpr const char* kFileName = "Version.txt";

    int Version = 0;
    std::int64_t TotalSize = 0;
    std::vector<FileVersionInfo> FileInfoDict;  ///< In the list's order.

    /// Throws for a text that is no list, and for a file name that is not safe to use as a path.
    static VersionConfig Parse(std::string_view text);

    /// Null when the list does not name the file.
    const FileVersionInfo* Find(std::string_view file) const;
};

}  // namespace rt
