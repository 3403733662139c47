#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace rt::pack {

namespace fs = std::filesystem;

/// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
/// Enough of a digest to name a file or an asset by its content.
std::string ShortHash(std::string_view bytes);

std::string ReadFile(const fs::path& path);
/// Makes the folders on the way. Other processes see the old file or the new one, never a part.
void WriteFile(const fs::path& path, std::string_view bytes);
/// Every file below `folder`, relative to it and sorted; hidden ones are left out.
std::vector<std::string> ListFiles(const fs::path& folder);

void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
/// The numbers of a list separated by spaces or commas; throws on anything else.
std::vector<double> ParseNumbers(std::string_view text);

/// Runs `job(0)` … `job(count - 1)` on all cores and rethrows the first failure.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

/// Runs a program to its end and returns what it printed; throws that text when it fails.
std::string RunProgram(const std::vector<std::string>& arguments);

/// A new folder that goes, with its files, when this does.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    fs::path operator/(std::string_view name) const { return path_ / name; }

private:
    fs::path path_;
};

/// Where something was written: a file below the content folder, and the thing in it.
struct Origin {
    std::string file;
    std::string key;
};

/// The mistakes found so far, so that one run reports them all. Safe to share between threads.
class Mistakes {
public:
    void Add(const Origin& origin, std::string_view what);
    /// Runs `step` and notes what it throws as a mistake at `origin`.
    void Guard(const Origin& origin, const std::function<void()>& step);
    bool Any() const;
    /// "file: key: what", sorted and without repeats.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace rt::pack
