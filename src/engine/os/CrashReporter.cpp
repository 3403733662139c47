/*
 * Turns uncaught exceptions, std::terminate and a set of fatal signals into text files in one
 * folder. Start prunes old files, then sets the heading and the path prefix;
 * EnableExceptionHandler does nothing while that prefix is empty. From then on there are two
 * paths: exceptions handed over by the engine go through CrashReporter::OnUncaught and the program
 * runs on, while terminate and signals go through FatalHandlers, which writes with bare system
 * calls and lets the process end.
 */
#include "engine/os/CrashReporter.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "engine/os/StackTrace.h"

namespace rt {
namespace {

/// While one exists, `std::terminate` and fatal signals leave a report before they end the process as usual.
class FatalHandlers {
public:
    // The handlers are plain functions without a context argument, so they find this object
    // through current_, which must be set before the first handler is installed. The path and the
    // heading are built beforehand, so a handler need not put them together.
    FatalHandlers(std::string path, std::string heading) : path_(std::move(path)), heading_(std::move(heading)) {
        current_ = this;
        StackTrace::Here();  // The first trace loads a library, which a signal handler must not.

        // A stack of its own lets the handler report an overflow.
        const stack_t stack{.ss_sp = stack_.data(), .ss_flags = 0, .ss_size = stack_.size()};
        sigaltstack(&stack, &previousStack_);
        struct sigaction action = {};
        action.sa_handler = &OnSignal;
        action.sa_flags = SA_ONSTACK;
        for (Signal& signal : signals_) sigaction(signal.number, &action, &signal.previous);
        previousTerminate_ = std::set_terminate(&OnTerminate);
    }
    FatalHandlers(const FatalHandlers&) = delete;
    FatalHandlers& operator=(const FatalHandlers&) = delete;
    // The old signal actions return before the alternate stack is given up, because stack_ is
    // freed with this object. current_ is cleared last, since the handlers follow it unchecked.
    ~FatalHandlers() {
        std::set_terminate(previousTerminate_);
        RestoreSignals();
        sigaltstack(&previousStack_, nullptr);
        current_ = nullptr;
    }

private:
    struct Signal {
        int number;
        const char* name;
        struct sigaction previous = {};
    };

    // If looking up names hangs, SIGALRM by default ends the process; the addresses have been
    // written by then.
    static constexpr unsigned kMostSecondsToReport = 20;

    static void OnSignal(int number) {
        // With the earlier actions back, a second fault during the report does not enter this
        // handler again.
        current_->RestoreSignals();
        for (const Signal& signal : current_->signals_) {
            if (signal.number == number) current_->Report("Fatal signal: ", signal.name);
        }
        // The signal is blocked while its own handler runs, so this one waits until the return and
        // then meets the restored action.
        std::raise(number);
    }

    static void OnTerminate() {
        // Otherwise the abort at the end would raise SIGABRT into OnSignal and start a second
        // report.
        current_->RestoreSignals();
        const std::exception_ptr failure = std::current_exception();
        current_->Report("Terminated: ", failure ? log::Describe(failure) : "no exception");
        current_->previousTerminate_();
        std::abort();
    }

    void RestoreSignals() const {
        for (const Signal& signal : signals_) sigaction(signal.number, &signal.previous, nullptr);
    }

    void Report(std::string_view kind, std::string_view detail) const {
        // O_EXCL lets the first report win: a later one finds the file there and returns without
        // touching it.
        const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0) return;
        const auto put = [file](std::string_view text) { return write(file, text.data(), text.size()); };
        const StackTrace trace = StackTrace::Here();
        put(heading_);
        put(kind);
        put(detail);
        put("\n\nAddresses:\n");
        trace.WriteAddresses(file);

        // Looking up names needs the heap, which may be broken or locked. So it comes last, and under an alarm.
        alarm(kMostSecondsToReport);
        put("\nStack:\n" + trace.Describe());
        close(file);
    }

    static inline FatalHandlers* current_ = nullptr;

    std::string path_, heading_;
    std::array<Signal, 5> signals_{
        {{SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGFPE, "SIGFPE"}, {SIGABRT, "SIGABRT"}}};
    // One mebibyte, allocated ahead because a handler cannot count on the heap.
    std::vector<char> stack_ = std::vector<char>(1 << 20);
    stack_t previousStack_{};
    std::terminate_handler previousTerminate_;
};

/// The names of reports begin with their time, so the oldest come first.
void DeleteOldReports(const std::string& folder) {
    // The list is sorted by name, so the oldest stand in front. With 53 names and 50 to keep,
    // indices 0 to 2 go; with 50 or fewer the signed bound is not positive and nothing is deleted.
    const std::vector<std::string> names = files::List(folder);
    for (int i = 0; i < std::ssize(names) - CrashReporter::kMostReportsKept; ++i)
        files::Delete(folder + '/' + names[i]);
}

}  // namespace

std::string CrashReporter::Folder() { return files::PersistentDataFolder() + "/CrashReports"; }

CrashReporter::~CrashReporter() { StackTrace::RecordThrows(false); }

void CrashReporter::Start(std::string appId) {
    try {
        files::MakeFolder(Folder());
        DeleteOldReports(Folder());
    } catch (const std::exception& failure) {
        log::Error("cannot start the crash reporter: {}", failure.what());
        return;
    }
    heading_ = fmt::format("{} crash report\nApplication: {}\n", Engine::Current().Settings().productName, appId);
    // Fixed-width fields from year to second, in UTC, make the order of names the order of time.
    // The process id tells apart runs that start in the same second.
    pathPrefix_ = fmt::format("{}/{:%Y%m%d-%H%M%S}-{}-", Folder(), fmt::gmtime(std::time(nullptr)), getpid());
    if (debug_) log::Debug("crash reports of {} go to {}", appId, Folder());
}

void CrashReporter::EnableExceptionHandler() {
    // The flag is set only once the prefix exists, so a call made too early does not use up the
    // one that counts.
    if (pathPrefix_.empty() || std::exchange(enabled_, true)) return;
    StackTrace::RecordThrows(true);
    Engine::Current().OnUncaught([this](const std::exception_ptr& failure) { OnUncaught(failure); });
    Service<std::optional<FatalHandlers>>().emplace(pathPrefix_ + "fatal.txt", heading_);
}

void CrashReporter::OnUncaught(const std::exception_ptr& failure) {
    if (std::ssize(reported_) >= kMostReportsPerRun) return;
    const std::string message = log::Describe(failure);
    // A message is noted before its report is written, so a failure that recurs in every frame
    // gives one file, and a failed write is not tried again.
    if (!reported_.insert(message).second) return;

    const std::optional<StackTrace> thrownAt = StackTrace::OfThrow(failure);
    const std::string stack =
        thrownAt ? "Thrown at:\n" + thrownAt->Describe() : "Caught at:\n" + StackTrace::Here().Describe();
    // The size already counts this message: the first report ends in "01.txt", the tenth in
    // "10.txt".
    const std::string path = fmt::format("{}{:02}.txt", pathPrefix_, reported_.size());
    try {
        files::Replace(path, heading_ + "Uncaught: " + message + "\n\n" + stack);
        if (debug_) log::Debug("crash report written: {}", path);
    } catch (const std::exception& writeFailure) {
        log::Error("cannot write a crash report: {}", writeFailure.what());
    }
}

}  // namespace rt
