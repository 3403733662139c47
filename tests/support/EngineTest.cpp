/*
 * Runs an engine frame by frame on a virtual clock and gathers what it logs and what fails in it.
 * `StartEngine` serves both the constructor and `RestartEngine`, hooking up the failure and log
 * collectors each time. The `Run` methods only call `Frame` in a loop, so a test decides exactly
 * how much game time passes. The destructor turns failures that nobody took into test failures.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/EngineTypes.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/TypeRegistry.h"

namespace rt {

EngineTest::EngineTest() : tempDir(std::filesystem::temp_directory_path() / "roundtown-test-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `tempDir` holds the real, unique name from here
    // on.
    if (!mkdtemp(tempDir.data())) throw std::runtime_error("cannot make " + tempDir);
    EngineSettings settings;
    settings.persistentDataDir = tempDir + "/persistent";
    settings.packagedDataDir = tempDir + "/packaged";
    std::filesystem::create_directory(settings.persistentDataDir);
    std::filesystem::create_directory(settings.packagedDataDir);
    StartEngine(std::move(settings));
}

EngineTest::~EngineTest() {
    // The engine ends before the failures are reported, so those recorded during its shutdown
    // count too, and before its folders are removed.
    engine.reset();
    for (const std::string& failure : uncaught) ADD_FAILURE() << "Reached the frame loop: " << failure;
    std::filesystem::remove_all(tempDir);
}

void EngineTest::StartEngine(EngineSettings settings) {
    // `emplace` destroys a running engine before it builds the next. `settings` is therefore taken
    // by value: on a restart it is a copy of what the old engine held.
    engine.emplace(std::move(settings), clock);
    engine->OnUncaught([this](const std::exception_ptr& failure) { uncaught.push_back(log::Describe(failure)); });
    log::SetSink([this](log::Level level, std::string_view text) { logLines.push_back({level, std::string(text)}); });
    // A fixed seed gives every start the same run of random numbers.
    random::Seed(1);
    RegisterEngineTypes(TypeRegistry::Current());
}

void EngineTest::RestartEngine() { StartEngine(engine->Settings()); }

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
}

// Rounds to the nearest frame, so that a quotient such as 89.99999 for 1.5 seconds still gives 90
// frames.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / clock->frameSeconds))); }

void EngineTest::RunUntil(const std::function<bool()>& done, int mostFrames) {
    // The condition is tested before each frame: if it holds already, no frame runs, and it is
    // tested once more after the last one allowed.
    for (int frame = 0; !done(); ++frame) {
        if (frame == mostFrames) throw std::runtime_error("still waiting after " + ToText(mostFrames) + " frames");
        engine->Frame();
    }
}

std::vector<std::string> EngineTest::TakeUncaught() { return std::exchange(uncaught, {}); }

int EngineTest::CountLogged(log::Level level, std::string_view text) const {
    // Counts lines, not occurrences, over the whole test; a restart does not clear them.
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const LogLine& line) { return line.level == level && line.text.find(text) != line.text.npos; }));
}

testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    // A NaN in either vector makes the comparison false, and so fails.
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToText(actual) << " is not " << ToText(expected);
}

testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance) {
    return Near(Vec3(actual, 0), Vec3(expected, 0), tolerance);
}

std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        return log::Describe(std::current_exception());
    }
    return "";
}

}  // namespace rt
