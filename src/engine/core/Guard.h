#pragma once

#include <exception>

namespace rt {

/// Logs a failure that nobody handled and tells the crash reporter (`Engine::OnUncaught`). Never throws.
void ReportUncaught(const std::exception_ptr& failure) noexcept;

/// Every call from the engine into game code goes through here, so that one failure does not stop the frame.
template <class F>
void Guard(F&& call) {
    try {
        call();
    } catch (...) {
        ReportUncaught(std::current_exception());
    }
}

}  // namespace rt
