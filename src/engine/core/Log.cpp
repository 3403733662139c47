/*
 * Sends log lines to the console on stderr, or to a sink that takes its place. The switch, the
 * sink and the console live in one Logger service, so a new engine starts with fresh settings.
 * Lines pass through Write, which checks the switch, and Describe turns an exception into the text
 * to be written.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/Engine.h"

namespace rt::log {
namespace {

struct Logger {
    bool enabled = true;
    std::function<void(Level, std::string_view)> sink;
    // This sink type takes no lock, so logging has to stay on one thread.
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    Logger() {
        console.set_level(spdlog::level::debug);
        console.set_pattern("%T.%e %^%l%$ %v");
    }
};

spdlog::level::level_enum ConsoleLevel(Level level) {
    if (level == Level::kDebug) return spdlog::level::debug;
    return level == Level::kError ? spdlog::level::err : spdlog::level::critical;
}

}  // namespace

void SetEnabled(bool enabled) { Service<Logger>().enabled = enabled; }
bool IsEnabled() { return Service<Logger>().enabled; }
void SetSink(std::function<void(Level, std::string_view)> sink) { Service<Logger>().sink = std::move(sink); }

void Write(Level level, std::string_view line) {
    Logger& logger = Service<Logger>();
    if (!logger.enabled) return;
    if (logger.sink) {
        logger.sink(level, line);
    } else {
        logger.console.log(ConsoleLevel(level), line);
    }
}

void Exception() { Write(Level::kException, Describe(std::current_exception())); }

std::string Describe(const std::exception_ptr& failure) {
    try {
        // Rethrowing is the way to see what an exception pointer holds. Causes are followed
        // recursively, each on a line of its own below the failure it led to.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
        if (!nested || !nested->nested_ptr()) return error.what();
        return std::string(error.what()) + "\n  caused by: " + Describe(nested->nested_ptr());
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace rt::log
