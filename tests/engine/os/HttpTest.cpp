#include <gmock/gmock.h>

#include "engine/os/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace rt {
namespace {

using namespace std::chrono_literals;
using Manner = LoopbackServer::Manner;

class HttpTest : public EngineTest {
protected:
    LoopbackServer server;
};

TEST_F(HttpTest, OnlyAWholeSuccessfulAnswerIsABody) {
    const std::string body("a\0b", 3);
    server.Serve("/餐厅 #1", body);
    EXPECT_EQ(Await(http::Get(server.Url() + '/' + http::Escape("餐厅 #1"))), body);

    server.Serve("/cut", "12345678", Manner::kCutOff);
    for (const std::string& url :
         {server.Url() + "/missing", server.Url() + "/cut", std::string("file:///etc/passwd")}) {
        EXPECT_THAT(FailureOf([&] { Await(http::Get(url)); }), testing::StartsWith("GET " + url));
    }
}

TEST_F(HttpTest, AStalledRequestShowsItsProgressAndEndsWithTheEngine) {
    server.Serve("/slow", "12345678", Manner::kStallHalfway);
    const auto progress = std::make_shared<http::Progress>();
    http::Get(server.Url() + "/slow", progress);
    RunUntil([&] { return progress->bytesReceived == 4; });

    const auto before = std::chrono::steady_clock::now();
    engine.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
}

}  // namespace
}  // namespace rt
