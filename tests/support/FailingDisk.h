#pragma once

#include <stdexcept>

#include "engine/os/FileSystem.h"

namespace rt {

/// A disk that makes so many changes and then no more, as if the power had gone. The write it dies in is left half
/// done.
class FailingDisk final : public FileSystem {
public:
    explicit FailingDisk(int changes) : changesLeft_(changes) {}

    void Write(const std::string& path, std::string_view bytes) override {
        if (changesLeft_ == 0) FileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Spend();
        FileSystem::Write(path, bytes);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Spend();
        FileSystem::Rename(from, to);
    }
    void Delete(const std::string& path) override {
        Spend();
        FileSystem::Delete(path);
    }

private:
    void Spend() {
        if (changesLeft_-- <= 0) throw std::runtime_error("the disk has failed");
    }

    int changesLeft_;
};

}  // namespace rt
