/*
 * Holds the packer's common services: digests, whole files, text helpers, a parallel loop, child
 * processes and the list of mistakes. Failures travel as exceptions; ParallelFor carries them from
 * its workers to the caller, and Mistakes::Guard turns them into lines to report later. RunProgram
 * gathers a child's output in a ScratchFolder, which is gone again when the call ends.
 */
#include "pack/Support.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <md5.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <thread>

namespace rt::pack {

std::string Md5(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

std::string ShortHash(std::string_view bytes) { return Md5(bytes).substr(0, 16); }

std::string ReadFile(const fs::path& path) {
    // Opened at its end, so that tellg gives the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file || !fs::is_regular_file(path)) throw std::runtime_error("cannot read " + path.string());
    std::string bytes(static_cast<size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> writes = 0;
    fs::create_directories(path.parent_path());
    // In the same folder, because a rename is atomic only within one file system. Process number
    // and counter keep simultaneous writers apart, and the leading dot hides a leftover from
    // ListFiles.
    const fs::path partial = path.parent_path() / fmt::format(".partial-{}-{}", getpid(), writes++);
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, as buffered bytes may fail only when they are flushed.
    file.close();
    if (!file) {
        fs::remove(partial);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(partial, path);
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path().lexically_relative(folder).generic_string());
        }
    }
    // Folders are walked in no particular order.
    std::ranges::sort(files);
    return files;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at == ' ' || *at == ',') {
            ++at;
            continue;
        }
        // Stops at the first character that doesn't belong to the number: "1px" yields 1, then
        // throws at "px" on the next round. Empty text yields an empty list.
        const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
        if (error != std::errc()) throw std::runtime_error(fmt::format("\"{}\" should hold only numbers", text));
        at = next;
    }
    return numbers;
}

// Workers draw indices from a shared counter until it reaches `count`. A failure doesn't stop the
// other jobs, and the one rethrown is the lowest by index, not by time.
void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(i);
            } catch (...) {
                // Each index goes to one worker, so the slots need no lock.
                failures[i] = std::current_exception();
            }
        }
    };
    {
        // The workers are joined where this block ends, so `failures` is complete before it is
        // read. The number of cores may be reported as 0, hence at least one.
        std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
        for (auto& worker : workers) worker = std::jthread(work);
    }
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

// The first argument names the program, which is looked up in PATH. No shell is involved, so
// arguments need no quoting.
std::string RunProgram(const std::vector<std::string>& arguments) {
    const ScratchFolder scratch;
    const fs::path printed = scratch / "printed";
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, printed.c_str(), O_WRONLY | O_CREAT, 0600);
    // Has to follow the opening of standard output. Sharing one open file, the two streams don't
    // overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + arguments[0] + "; is it installed?");

    int status = 0;
    // A status other than 0 covers both a failing exit code and death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(arguments[0] + " failed: " + ReadFile(printed));
    }
    return ReadFile(printed);
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "roundtown-pack-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all doesn't throw for file system errors, which in a destructor
    // would end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void Mistakes::Add(const Origin& origin, std::string_view what) {
    const std::scoped_lock lock(mutex_);
    lines_.push_back(fmt::format("{}: {}{}{}", origin.file, origin.key, origin.key.empty() ? "" : ": ", what));
}

// The lock is not held while `step` runs, so `step` may call Add itself.
void Mistakes::Guard(const Origin& origin, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Add(origin, failure.what());
    }
}

bool Mistakes::Any() const {
    const std::scoped_lock lock(mutex_);
    return !lines_.empty();
}

std::vector<std::string> Mistakes::Lines() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> lines = lines_;
    // Threads add in any order; sorting makes the report repeatable and brings repeats together
    // for std::unique.
    std::ranges::sort(lines);
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace rt::pack
