#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The disk, as the few steps that `files::` is made of. A step that fails throws. A test overrides the step that it
/// wants to fail and installs itself with `files::SetFileSystem`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool IsFile(const std::string& path);
    virtual bool IsFolder(const std::string& path);
    virtual std::string Read(const std::string& path);
    /// The names of the plain files in a folder, sorted.
    virtual std::vector<std::string> List(const std::string& folder);

    /// Returns when the bytes are on the disk.
    virtual void Write(const std::string& path, std::string_view bytes);
    /// Of a file, which replaces any at `to`, or of a folder. Returns when the change is on the disk.
    virtual void Rename(const std::string& from, const std::string& to);
    /// With any missing parents.
    virtual void MakeFolder(const std::string& path);
    /// A file, or a folder with all in it. Nothing there is no failure.
    virtual void Delete(const std::string& path);
};

}  // namespace rt
