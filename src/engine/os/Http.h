#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Task.h"

namespace rt::http {

/// How far a request has come.
struct Progress {
    std::atomic<std::int64_t> bytesReceived = 0;
};

/// The body at an http or https address, fetched on another thread. The task fails for an error status, a body that
/// is cut off, a certificate that is not trusted and a server that exceeds the time limit. A request that is still
/// under way when the engine ends is abandoned.
Task<std::string> Get(std::string url, std::shared_ptr<Progress> progress = nullptr);

/// A text as one piece of an address's path: spaces, '#' and what is not ASCII become percent codes.
std::string Escape(const std::string& text);

/// How long, in real time, a server may keep silent: 20 seconds unless set. A slow download that keeps coming may
/// take longer.
void SetTimeLimit(std::chrono::milliseconds limit);

}  // namespace rt::http
