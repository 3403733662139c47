#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The diagnostic log. It belongs to the running engine and is written from the main thread.
namespace rt::log {

enum class Level { kDebug, kError, kException };

/// Switches every level on or off. The log starts on.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Sends the lines to `sink` in place of the console.
void SetSink(std::function<void(Level, std::string_view)> sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::kDebug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(Level::kError, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the failure being handled, with its causes. Call it inside a `catch`.
void Exception();

/// A failure's message, followed by those of its causes (`std::throw_with_nested`).
std::string Describe(const std::exception_ptr& failure);

}  // namespace rt::log
