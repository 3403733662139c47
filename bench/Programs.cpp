#include "Programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace rt::bench {
namespace {

std::filesystem::path BesideThisProgram(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

/// Its standard output and error together, as a terminal would show them, and its exit status.
struct Finished {
    std::string output;
    int status = 0;
};

Finished Run(const std::filesystem::path& path, const std::vector<std::string>& arguments) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);

    std::vector<std::string> words{path.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int failure = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failure != 0) {
        close(pipe[0]);
        throw std::runtime_error("cannot start " + path.string() + ": " + std::strerror(failure));
    }

    Finished finished;
    std::array<char, 4096> buffer{};
    for (ssize_t read; (read = ::read(pipe[0], buffer.data(), buffer.size())) != 0;) {
        if (read > 0)
            finished.output.append(buffer.data(), static_cast<std::size_t>(read));
        else if (errno != EINTR)
            break;
    }
    close(pipe[0]);
    while (waitpid(child, &finished.status, 0) < 0 && errno == EINTR) {
    }
    return finished;
}

}  // namespace

double RunForNumber(const std::string& program, const std::vector<std::string>& arguments) {
    const std::filesystem::path path = BesideThisProgram(program);
    const Finished finished = Run(path, arguments);
    const std::size_t lastLine = finished.output.find_last_of('\n', finished.output.find_last_not_of(" \n"));
    const std::string number = finished.output.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    const bool succeeded = WIFEXITED(finished.status) && WEXITSTATUS(finished.status) == 0;
    if (!succeeded || end == number.c_str()) {
        throw std::runtime_error(program + " gave no number:\n" + finished.output);
    }
    return value;
}

}  // namespace rt::bench
