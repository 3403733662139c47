#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace rt {

/// An open zip file. Any thread may read from it, also after the file has been replaced on disk.
class Archive {
public:
    struct File {
        std::string name;
        std::string_view bytes;
        bool compress = false;
    };

    /// Throws when the file is missing or is no zip file.
    explicit Archive(const std::string& path);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    bool Contains(const std::string& name);
    /// Throws when it is missing or damaged.
    std::string Read(const std::string& name);

    /// The bytes of a zip file; the same files always give the same bytes.
    static std::string Compose(const std::vector<File>& files);

private:
    std::mutex mutex_;
    zip* zip_;
};

}  // namespace rt
