/*
 * Fetches an address on a worker thread while a coroutine waits for it frame by frame. Get keeps a
 * Transfer in its own frame, hands Run to the thread as a packaged task and asks the future once a
 * frame; what Run throws comes out of body.get(). Run drives libcurl in short steps, so that
 * between them it can look at the stop token and the clock. Receive, which curl calls from inside
 * Pump, gathers the body and notes when the server was last heard.
 */
#include "engine/os/Http.h"

#include <curl/curl.h>

#include <future>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"

namespace rt::http {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kPollMilliseconds = 10;  ///< How soon a transfer notices that it has been abandoned.
constexpr long kMostRedirects = 5;

struct Client {
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);

    Client() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Client() { curl_global_cleanup(); }
};

/// One request. It touches nothing of the engine, so it may run on any thread.
class Transfer {
public:
    Transfer(std::string url, std::chrono::milliseconds timeLimit, std::shared_ptr<Progress> progress)
        : url_(std::move(url)), timeLimit_(timeLimit), progress_(std::move(progress)) {
        curl_easy_setopt(easy_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that begins with https may not be redirected to plain http; one that begins
        // with http may go to either.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, url_.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its timeouts, which do not suit a program with several
        // threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
    }
    // curl holds pointers to this object and to error_, so it must stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }

    std::string Run(const std::stop_token& stop) {
        while (Pump()) {
            if (stop.stop_requested()) Fail("abandoned");
            // Measures silence, not the whole transfer: under a limit of 20 seconds, a body that
            // takes 60 but sends a block every 5 gets through. The time to connect counts too, as
            // lastHeard_ starts at construction.
            if (Steady::now() - lastHeard_ > timeLimit_) Fail("the server does not answer");
            curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
        }
        CheckOutcome();
        return std::move(body_);
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        Transfer& self = *static_cast<Transfer*>(context);
        try {
            self.body_.append(bytes, count);
        } catch (const std::bad_alloc&) {
            // An exception must not pass through curl's C code. A result other than count makes
            // curl end the transfer with an error.
            return 0;
        }
        self.lastHeard_ = Steady::now();
        if (self.progress_) self.progress_->bytesReceived = std::ssize(self.body_);
        return count;
    }

    /// False once the transfer is over.
    bool Pump() {
        int running = 0;
        if (const CURLMcode code = curl_multi_perform(multi_, &running)) Fail(curl_multi_strerror(code));
        return running > 0;
    }

    void CheckOutcome() {
        int left = 0;
        const CURLMsg* message = curl_multi_info_read(multi_, &left);
        // A finished transfer leaves one message with its result; having none counts as a failure.
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code != CURLE_OK) Fail(error_[0] ? error_ : curl_easy_strerror(code));

        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // Whole-number division: 204 gives 2 and passes, 304 gives 3 and 404 gives 4, and both
        // fail.
        if (status / 100 != 2) Fail("status " + std::to_string(status));
    }

    [[noreturn]] void Fail(const std::string& why) const { throw std::runtime_error("GET " + url_ + ": " + why); }

    std::string url_, body_;
    std::chrono::milliseconds timeLimit_;
    std::shared_ptr<Progress> progress_;
    Steady::time_point lastHeard_ = Steady::now();
    char error_[CURL_ERROR_SIZE] = {};
    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
};

}  // namespace

Task<std::string> Get(std::string url, std::shared_ptr<Progress> progress) {
    // The service is asked before the Transfer makes its handles, so curl's global set-up comes
    // first. The limit is copied here, which keeps the worker away from the engine.
    Transfer transfer(std::move(url), Service<Client>().timeLimit, std::move(progress));
    // The task holds a bare pointer to the transfer, so the transfer is declared before the thread
    // and outlives it.
    std::packaged_task<std::string(std::stop_token)> work(std::bind_front(&Transfer::Run, &transfer));
    std::future<std::string> body = work.get_future();
    // When the engine ends it destroys this coroutine, which stops the thread and waits for it.
    const std::jthread thread(std::move(work));
    // Waits at least one frame, even for a quick answer. The zero wait only asks, so a frame is
    // not held up.
    do {
        co_await NextFrame();
    } while (body.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return body.get();
}

std::string Escape(const std::string& text) {
    // The result is curl's memory and goes back through curl_free. A length of 0 makes curl
    // measure the text itself, up to its first null character.
    const std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(nullptr, text.c_str(), 0), &curl_free);
    return escaped.get();
}

void SetTimeLimit(std::chrono::milliseconds limit) { Service<Client>().timeLimit = limit; }

}  // namespace rt::http
