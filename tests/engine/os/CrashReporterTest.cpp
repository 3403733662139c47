/*
 * Makes the engine fail by exception, signal and termination, then reads the report files back to
 * see what they name. Enable has to come before the failure for a report to be written. In the
 * tests that die it runs inside the child process of EXPECT_EXIT, and the parent reads what the
 * child left on disk.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/os/CrashReporter.h"
#include "engine/os/Files.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Inlined, this function would have no stack frame of its own, and the reports are searched for
// its name.
[[gnu::noinline]] void DropTheCake(const std::string& message) { throw std::runtime_error(message); }

class CrashReporterTest : public EngineTest {
protected:
    static void Enable() {
        CrashReporter::Current().Start("a7f0e2b9d4");
        CrashReporter::Current().EnableExceptionHandler();
    }

    static std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        const std::string folder = CrashReporter::Folder();
        for (const std::string& name : files::List(folder)) reports.push_back(files::Read(folder + '/' + name));
        return reports;
    }
};

TEST_F(CrashReporterTest, ReportsWhereAFailureWasThrownWithoutFloodingTheDisk) {
    Enable();
    engine->OnPhase(Phase::kUpdate, [] { DropTheCake("splat"); });
    RunFrames(20);
    EXPECT_THAT(Reports(), ElementsAre(AllOf(HasSubstr("a7f0e2b9d4"), HasSubstr("splat"), HasSubstr("DropTheCake"))));

    // Each frame throws a new message, so these do not count as repeats and the cap ends the
    // reports.
    engine->OnPhase(Phase::kUpdate, [count = 0]() mutable { DropTheCake(std::to_string(++count)); });
    RunFrames(20);
    EXPECT_EQ(std::ssize(Reports()), CrashReporter::kMostReportsPerRun);
    TakeUncaught();
}

TEST_F(CrashReporterTest, AFatalSignalIsReportedAndStillKills) {
    EXPECT_EXIT((Enable(), std::raise(SIGILL)), testing::KilledBySignal(SIGILL), "");
    EXPECT_THAT(Reports(), ElementsAre(AllOf(HasSubstr("SIGILL"), HasSubstr("TestBody"))));
}

TEST_F(CrashReporterTest, TerminateIsReportedOnce) {
    // An exception that leaves a noexcept function calls std::terminate.
    const auto fail = []() noexcept { DropTheCake("splat"); };
    EXPECT_EXIT((Enable(), fail()), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr("Terminated: splat")));
}

}  // namespace
}  // namespace rt
