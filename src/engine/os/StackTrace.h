#pragma once

#include <array>
#include <exception>
#include <optional>
#include <string>

namespace rt {

/// The calls that led to some moment, innermost first.
class StackTrace {
public:
    static StackTrace Here();

    /// While on, the stack of each `throw` is noted: by the time a failure is caught, that stack is gone.
    static void RecordThrows(bool record);
    /// Where the failure was thrown, if that was lately and on this thread.
    static std::optional<StackTrace> OfThrow(const std::exception_ptr& failure);

    /// A line for each call, with its function, file and line as far as the program's debug data tell. Slow.
    std::string Describe() const;
    /// The bare addresses, without allocating: for a signal handler.
    void WriteAddresses(int fileDescriptor) const;

private:
    std::array<void*, 64> frames_{};
    int count_ = 0;
};

}  // namespace rt
