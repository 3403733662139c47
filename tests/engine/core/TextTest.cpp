#include <gmock/gmock.h>

#include "engine/core/Text.h"

namespace rt {
namespace {

TEST(NumberText, IsShortestAndExact) {
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(2.0f), "2");
    EXPECT_EQ(ToText(true), "True");
    for (float value : {1.0f / 3, -1e-7f, 16777216.0f}) EXPECT_EQ(ParseFloat(ToText(value)), value);
}

TEST(NumberText, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +45\r"), 45);
    for (const char* text : {"", "45.5", "4 5", "+-1", "x", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(ParseColor("ff0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ParseColor("#00ff0000"), (Color{0, 1, 0, 0}));
    for (const char* text : {"0", "#fff", "gg0000"}) EXPECT_FALSE(ParseColor(text)) << text;
}

}  // namespace
}  // namespace rt
