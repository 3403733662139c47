#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class FileSystem;
}

/// Files and folders, from the main thread. Whatever fails throws, naming the path.
namespace rt::files {

/// Where saves, preferences and downloads go. Like the next, without a trailing separator.
const std::string& PersistentDataFolder();
/// Where the shipped bundles are.
const std::string& PackagedDataFolder();

/// Whether there is a plain file at `path`.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
std::string Read(const std::string& path);
/// Without their ends, "\n" or "\r\n". The end of the last line does not begin another.
std::vector<std::string> ReadLines(const std::string& path);
/// The names of the plain files in a folder, sorted.
std::vector<std::string> List(const std::string& folder);

/// Makes or replaces a file in an existing folder. Whatever happens, it holds all the old bytes or all the new.
void Replace(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);
/// With any missing parents.
void MakeFolder(const std::string& path);
/// A file, or a folder with all in it. Nothing there is no failure.
void Delete(const std::string& path);

struct NewFile {
    std::string name, bytes;
};

/// Replaces several files of one folder, all or none: after a failure or a crash, `FinishReplacing` leaves either
/// every old file or every new one.
void ReplaceTogether(const std::string& folder, const std::vector<NewFile>& newFiles);
/// Settles an interrupted `ReplaceTogether`. Call it before reading the folder.
void FinishReplacing(const std::string& folder);

/// Stands in for the disk for the rest of the run.
void SetFileSystem(std::shared_ptr<FileSystem> fileSystem);

}  // namespace rt::files
