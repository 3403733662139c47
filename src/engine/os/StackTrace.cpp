/*
 * Captures call stacks as raw addresses and turns them into text only on request. To know where a
 * caught exception came from, it steps in front of the runtime's throw function and, while
 * recording is on, notes the stack beside the exception's address; OfThrow later looks that
 * address up on the same thread.
 */
#include "engine/os/StackTrace.h"

// Must precede the include: it makes backward read debug data through libdw.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>

namespace rt {
namespace {

struct Throw {
    const void* exception = nullptr;
    StackTrace trace;
};

std::atomic<bool> recording = false;
// One list per thread, so no lock is needed. A ninth throw pushes out the oldest.
thread_local std::array<Throw, 8> recentThrows;  ///< Newest first.

const void* AddressOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        // The cast yields the start of the complete object, which is the address the throw
        // function was given; the std::exception part may lie further in.
        return dynamic_cast<const void*>(&exception);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

/// Takes the place of the runtime's function behind every `throw`, and hands on to it.
[[noreturn]] void InterceptThrow(void* exception, void* type, void (*destroy)(void*)) __asm__("__cxa_throw");

void InterceptThrow(void* exception, void* type, void (*destroy)(void*)) {
    if (recording) {
        std::shift_right(recentThrows.begin(), recentThrows.end(), 1);
        recentThrows.front() = {exception, StackTrace::Here()};
    }
    // RTLD_NEXT skips this definition and finds the runtime's own.
    static const auto realThrow = reinterpret_cast<decltype(&InterceptThrow)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    realThrow(exception, type, destroy);
    // The real function does not return; this keeps the noreturn promise, which the pointer's type
    // does not carry.
    std::abort();
}

StackTrace StackTrace::Here() {
    StackTrace trace;
    trace.count_ = backtrace(trace.frames_.data(), static_cast<int>(trace.frames_.size()));
    return trace;
}

void StackTrace::RecordThrows(bool record) { recording = record; }

std::optional<StackTrace> StackTrace::OfThrow(const std::exception_ptr& failure) {
    const void* address = AddressOf(failure);
    const auto found = std::ranges::find(recentThrows, address, &Throw::exception);
    // Unused entries hold null, so a null address would match one of them and yield an empty
    // trace.
    if (!address || found == recentThrows.end()) return std::nullopt;
    return found->trace;
}

std::string StackTrace::Describe() const {
    backward::TraceResolver resolver;
    resolver.load_addresses(frames_.data(), count_);
    std::string text;
    for (int i = 0; i < count_; ++i) {
        void* call = static_cast<char*>(frames_[i]) - 1;  // A frame holds the address after its call.
        const backward::ResolvedTrace frame = resolver.resolve(backward::Trace(call, i));
        const std::string place = frame.source.filename.empty()
                                      ? frame.object_filename
                                      : fmt::format("{}:{}", frame.source.filename, frame.source.line);
        text += fmt::format("#{} {} at {}\n", i, frame.object_function.empty() ? "?" : frame.object_function, place);
    }
    return text;
}

void StackTrace::WriteAddresses(int fileDescriptor) const {
    backtrace_symbols_fd(frames_.data(), count_, fileDescriptor);
}

}  // namespace rt
