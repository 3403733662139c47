/*
 * Checks that number text ignores the global locale and survives a round trip, and that the
 * parsers reject malformed text as a whole.
 */
#include <gmock/gmock.h>

#include <locale>

#include "engine/core/Text.h"

namespace rt {
namespace {

/// Writes numbers as some countries do: "1.234,5".
struct CommaDecimals final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // An octal escape, not the digit: a byte of value 3, for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberText, IsShortestAndExactWhateverTheLocale) {
    // The locale takes ownership of the facet. The former global locale is kept to be put back,
    // since it is shared by the whole process.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(2.0f), "2");
    EXPECT_EQ(ToText(1234.5f), "1234.5");
    EXPECT_EQ(ToText(12345), "12345");
    EXPECT_EQ(ToText(Vec2(0.5f, -1)), "(0.5, -1)");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ParseFloat("1234.5"), 1234.5f);
    for (float value : {1.0f / 3, -1e-7f, 16777216.0f}) EXPECT_EQ(ParseFloat(ToText(value)), value);
    std::locale::global(before);
}

TEST(NumberText, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +45\r"), 45);
    // The last text is one more than INT_MAX, so overflow gives no value either.
    for (const char* text : {"", "45.5", "4 5", "+-1", "x", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(ParseColor("ff0000"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ParseColor("#00ff0000"), (Color{0, 1, 0, 0}));
    for (const char* text : {"0", "#fff", "gg0000"}) EXPECT_FALSE(ParseColor(text)) << text;
}

}  // namespace
}  // namespace rt
