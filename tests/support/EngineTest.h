#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"

namespace rt {

/// A running engine on a virtual clock of 60 frames a second, with empty data folders of its own. A failure that
/// reaches the frame loop fails the test, unless the test claims it with `TakeUncaught`.
class EngineTest : public testing::Test {
protected:
    struct LogLine {
        log::Level level;
        std::string text;
    };

    EngineTest();
    ~EngineTest() override;

    /// Ends the engine and starts another with the same settings and folders, as closing and opening the game does.
    void RestartEngine();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Throws when `done` is still false after `mostFrames`.
    void RunUntil(const std::function<bool()>& done, int mostFrames = 6000);

    /// Runs frames until the task is done; gives its value or throws its failure.
    template <class T>
    T Await(Task<T> task) {
        Receive(task);
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// The messages of the failures that have reached the frame loop since the last call.
    std::vector<std::string> TakeUncaught();
    /// How many lines of that level hold `text`.
    int CountLogged(log::Level level, std::string_view text) const;

    std::string tempDir;  ///< Removed after the test. Holds the two data folders.
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::vector<LogLine> logLines;
    std::vector<std::string> uncaught;
    std::optional<Engine> engine;

private:
    /// Awaits the task, so that its failure does not count as uncaught.
    template <class T>
    static Task<> Receive(Task<T> task) {
        try {
            co_await task;
        } catch (...) {
        }
    }

    void StartEngine(EngineSettings settings);
};

/// `EXPECT_TRUE(Near(object.Position(), {1, 2, 0}));`
testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f);

/// The message of what `call` throws, with its causes; empty when it throws nothing.
std::string FailureOf(const std::function<void()>& call);

}  // namespace rt
