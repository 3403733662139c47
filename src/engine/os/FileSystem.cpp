/*
 * Carries out the disk steps with POSIX descriptors and std::filesystem. OpenFile owns one
 * descriptor and turns a failed call into a std::system_error that names the path; reading,
 * writing and syncing go through it. Write and Rename sync before they return, so a caller can
 * build on the order of its steps.
 */
#include "engine/os/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace rt {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    // path_ is declared before fd_ because opening uses it. If this throws, the destructor does
    // not run, so no invalid descriptor is closed.
    OpenFile(std::string path, int flags) : path_(std::move(path)), fd_(open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
        if (fd_ < 0) Fail("cannot open ");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(fd_); }

    std::string ReadAll() const {
        std::string bytes;
        char block[64 * 1024];
        // Zero means the end of the file and ends the loop; -1 enters it, and is retried if a
        // signal merely interrupted the call.
        while (const ssize_t count = read(fd_, block, sizeof block)) {
            if (count > 0) {
                bytes.append(block, static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Fail("cannot read ");
            }
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(fd_, bytes.data(), bytes.size());
            if (count >= 0) {
                // A write may take only part: if 4 of 10 bytes go out, the next round offers the
                // other 6.
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                Fail("cannot write ");
            }
        }
    }

    void Sync() const {
        // EINVAL: this file system has no such thing as syncing a folder.
        if (fsync(fd_) != 0 && errno != EINVAL) Fail("cannot sync ");
    }

private:
    [[noreturn]] void Fail(const char* what) const {
        // Saved first, because building the message may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), what + path_);
    }

    std::string path_;
    int fd_;
};

}  // namespace

bool FileSystem::IsFile(const std::string& path) { return fs::is_regular_file(path); }
bool FileSystem::IsFolder(const std::string& path) { return fs::is_directory(path); }
std::string FileSystem::Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::vector<std::string> FileSystem::List(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename());
    }
    // The iterator gives entries in no particular order.
    std::ranges::sort(names);
    return names;
}

void FileSystem::Write(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    file.WriteAll(bytes);
    file.Sync();
}

void FileSystem::Rename(const std::string& from, const std::string& to) {
    if (IsFolder(from)) OpenFile(from, O_RDONLY).Sync();  // Its entries must not reach the disk after its new name.
    fs::rename(from, to);
    // The new name is an entry of the parent folder, so that folder is what must be synced. Making
    // the path absolute gives a bare file name a parent to open.
    OpenFile(fs::absolute(to).parent_path(), O_RDONLY).Sync();
}

void FileSystem::MakeFolder(const std::string& path) { fs::create_directories(path); }
void FileSystem::Delete(const std::string& path) { fs::remove_all(path); }

}  // namespace rt
