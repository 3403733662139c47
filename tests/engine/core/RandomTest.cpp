#include <gmock/gmock.h>

#include <climits>
#include <cstdint>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using Randomness = EngineTest;

TEST_F(Randomness, AnInjectedSourceDecidesEveryDrawFromEndToEnd) {
    const struct {
        std::uint32_t drawn;
        int fromThreeToSeven, overAllInts;
        float fromHalfToTwo;
    } cases[] = {{0, 3, INT_MIN, 0.5f}, {UINT32_MAX / 2 + 1, 5, -1, 1.25f}, {UINT32_MAX, 6, INT_MAX - 1, 2}};
    for (const auto& [drawn, fromThreeToSeven, overAllInts, fromHalfToTwo] : cases) {
        random::SetSource([drawn = drawn] { return drawn; });
        EXPECT_EQ(random::Range(3, 7), fromThreeToSeven) << drawn;
        EXPECT_EQ(random::Range(INT_MIN, INT_MAX), overAllInts) << drawn;
        EXPECT_NEAR(random::Range(0.5f, 2.0f), fromHalfToTwo, 1e-6f) << drawn;
        EXPECT_EQ(random::Range(4, 4), 4);
    }

    // A seed gives the same game on every machine and in every run, so no library's own distributions are used.
    random::Seed(7);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(random::Range(0, 1000));
    EXPECT_THAT(drawn, testing::ElementsAre(76, 227, 779, 318, 438));
}

}  // namespace
}  // namespace rt
