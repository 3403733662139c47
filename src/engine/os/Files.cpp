/*
 * Passes file operations to one replaceable FileSystem and builds on it two ways of changing files
 * without mixing old and new. Replace writes a side file and renames it over the target.
 * ReplaceTogether does so for a set, with a folder rename as the turning point, and
 * FinishReplacing serves both as its last step and as the recovery after an interruption.
 */
#include "engine/os/Files.h"

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/os/FileSystem.h"

namespace rt::files {
namespace {

// Added to the full path, so the side file lies in the target's own folder and the rename stays
// within it.
constexpr const char* kUnfinishedSuffix = ".unfinished";

// `ReplaceTogether` writes into the first of these subfolders and renames it to the second. That one rename decides:
// before it the new files are thrown away, after it they are moved into place.
constexpr const char* kStaging = "/.staging";
constexpr const char* kCommitted = "/.committed";

struct Installed {
    std::shared_ptr<FileSystem> fileSystem = std::make_shared<FileSystem>();
};

FileSystem& Disk() { return *Service<Installed>().fileSystem; }

/// For tidying up after a failure, which a second one must not hide.
void TryDelete(const std::string& path) {
    try {
        Disk().Delete(path);
    } catch (const std::exception&) {
        // The next attempt writes over it.
    }
}

}  // namespace

const std::string& PersistentDataFolder() { return Engine::Current().Settings().persistentDataDir; }
const std::string& PackagedDataFolder() { return Engine::Current().Settings().packagedDataDir; }

bool Exists(const std::string& path) { return Disk().IsFile(path); }
bool FolderExists(const std::string& path) { return Disk().IsFolder(path); }
std::string Read(const std::string& path) { return Disk().Read(path); }
std::vector<std::string> List(const std::string& folder) { return Disk().List(folder); }
void Rename(const std::string& from, const std::string& to) { Disk().Rename(from, to); }
void MakeFolder(const std::string& path) { Disk().MakeFolder(path); }
void Delete(const std::string& path) { Disk().Delete(path); }

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines = Split(Read(path), '\n');
    // Only one empty piece is dropped, so a blank line before the end of the file is kept.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (std::string& line : lines) {
        if (line.ends_with('\r')) line.pop_back();
    }
    return lines;
}

void Replace(const std::string& path, std::string_view bytes) {
    const std::string unfinished = path + kUnfinishedSuffix;
    try {
        // The bytes are on the disk before the rename, so the final name cannot come to stand for
        // half a file.
        Disk().Write(unfinished, bytes);
        Rename(unfinished, path);
    } catch (...) {
        TryDelete(unfinished);
        throw;
    }
}

void ReplaceTogether(const std::string& folder, const std::vector<NewFile>& newFiles) {
    // Files left in staging would be committed along with the new ones, and a committed set not
    // yet moved would block the rename.
    FinishReplacing(folder);
    const std::string staging = folder + kStaging;
    try {
        MakeFolder(staging);
        for (const NewFile& file : newFiles) Disk().Write(staging + '/' + file.name, file.bytes);
        Rename(staging, folder + kCommitted);
    } catch (...) {
        TryDelete(staging);
        throw;
    }
    // Outside the try, because the new set has already won. If this fails, the committed folder
    // stays and a later FinishReplacing goes on from there.
    FinishReplacing(folder);
}

void FinishReplacing(const std::string& folder) {
    if (const std::string staging = folder + kStaging; FolderExists(staging)) Delete(staging);
    if (const std::string committed = folder + kCommitted; FolderExists(committed)) {
        // Can be repeated: if a crash comes after two of three moves, the list holds just the
        // third next time.
        for (const std::string& name : List(committed)) Rename(committed + '/' + name, folder + '/' + name);
        Delete(committed);
    }
}

void SetFileSystem(std::shared_ptr<FileSystem> fileSystem) { Service<Installed>().fileSystem = std::move(fileSystem); }

}  // namespace rt::files
