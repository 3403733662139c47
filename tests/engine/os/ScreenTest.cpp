#include <gtest/gtest.h>

#include "engine/os/Window.h"

namespace rt {

void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }
void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << " at " << rect.x << ", " << rect.y;
}

namespace {

TEST(Screen, IsLandscapeFrom16By9To21By9AndAnyOtherWindowLetterboxesIt) {
    const struct {
        PixelSize window, screen;
        PixelRect shown;
    } cases[] = {
        {{1334, 750}, {1334, 750}, {0, 0, 1334, 750}},      // 16:9
        {{2000, 1000}, {1500, 750}, {0, 0, 2000, 1000}},    // 2:1, denser
        {{1024, 768}, {1334, 750}, {0, 96, 1024, 576}},     // a 4:3 tablet: bars above and below
        {{3000, 1000}, {1750, 750}, {333, 0, 2333, 1000}},  // wider than 21:9: bars at the sides
        {{750, 1334}, {1334, 750}, {0, 456, 750, 422}},     // held upright
    };
    for (const auto& [window, screen, shown] : cases) {
        SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
        EXPECT_EQ(LogicalScreenFor(window), screen);
        EXPECT_EQ(Letterbox(screen, window), shown);
    }
    // The screen is fixed at start: a window resized later shows the same screen in its middle, but never behind a
    // bar of a single pixel.
    EXPECT_EQ(Letterbox({1334, 750}, {800, 800}), (PixelRect{0, 175, 800, 450}));
    EXPECT_EQ(Letterbox({1334, 750}, {1335, 750}), (PixelRect{0, 0, 1335, 750}));
}

}  // namespace
}  // namespace rt
