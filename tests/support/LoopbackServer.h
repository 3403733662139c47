/*
 * Serves pages from memory to test downloads, including ones that go wrong. The test's thread sets
 * pages and reads request counts while the server's threads run `Answer`, so `mutex_` guards both
 * maps. Stalled answers wait on `closing_`, which the destructor sets.
 */
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Engine.h"

namespace rt {

/// A real HTTP server on 127.0.0.1, which can misbehave. A path that it was not given is a 404.
class LoopbackServer {
public:
    // `kCutOff` announces the full length but ends the connection after half the body.
    // `kStallHalfway` sends the same half and then holds the connection, and `kNeverAnswer` sends
    // nothing, both until the server closes.
    enum class Manner { kWhole, kCutOff, kStallHalfway, kNeverAnswer };

    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        // Frames on the virtual clock take no time, and would run out before any answer came.
        Engine::Current().OnPhase(Phase::kInput, [] { Nap(); });
        server_.Get(".*",
                    [this](const httplib::Request& request, httplib::Response& reply) { Answer(request.path, reply); });
        // The port is bound before the thread starts, so `port_` is final before `Url` can be
        // called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) Nap();
    }
    ~LoopbackServer() {
        // Set before the stop: a stalled answer would otherwise never return, and joining the
        // server's thread would hang.
        closing_ = true;
        server_.stop();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Serve(const std::string& path, std::string body, Manner manner = Manner::kWhole) {
        const std::lock_guard lock(mutex_);
        pages_[path] = {std::move(body), manner};
    }
    void Remove(const std::string& path) {
        const std::lock_guard lock(mutex_);
        pages_.erase(path);
    }
    int RequestsFor(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return requests_[path];
    }

private:
    struct Page {
        std::string body;
        Manner manner;
    };

    static void Nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

    void Stall() const {
        while (!closing_) Nap();
    }

    void Answer(const std::string& path, httplib::Response& reply) {
        std::unique_lock lock(mutex_);
        // Counted before the lookup, so requests that end in a 404 count as well.
        ++requests_[path];
        if (!pages_.contains(path)) {
            reply.status = 404;
            return;
        }
        // Copied, so that the lock can be let go before a stall. Holding it would block `Serve`,
        // `RequestsFor` and every other answer.
        const Page page = pages_.at(path);
        lock.unlock();

        if (page.manner == Manner::kNeverAnswer) return Stall();
        // Called after `Answer` has returned, hence the page captured by value. A body of 10 bytes
        // goes out as 10 when whole and as 5 otherwise; returning false breaks off the reply.
        const auto send = [this, page](std::size_t, std::size_t size, httplib::DataSink& sink) {
            sink.write(page.body.data(), page.manner == Manner::kWhole ? size : size / 2);
            if (page.manner == Manner::kStallHalfway) Stall();
            return page.manner == Manner::kWhole;
        };
        reply.set_content_provider(page.body.size(), "application/octet-stream", send);
    }

    std::mutex mutex_;
    std::map<std::string, Page> pages_;
    std::map<std::string, int> requests_;
    std::atomic<bool> closing_ = false;
    httplib::Server server_;
    int port_ = 0;
    // Declared last, so it is destroyed, and joined, before the members that its thread uses.
    std::jthread thread_;
};

}  // namespace rt
