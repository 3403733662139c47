/*
 * Feeds single save lines to the two parsers and checks that a number outside its field's range is
 * refused and not wrapped or cut, while the extreme values that fit come through exactly.
 */
#include <gmock/gmock.h>

#include <limits>

#include "framework/rooms/SceneData.h"

// Lines that a damaged or doctored save holds, among them those that the readers' fuzz targets found.
namespace rt {
namespace {

using Morvel::SceneData;

TEST(DamagedLineTest, ANumberThatItsFieldCannotHoldMakesTheLineUnreadable) {
    // The first is what the fuzz target of room lines found, made as small as it goes.
    const char* const roomLines[] = {
        R"({"assetID":21111111111111111111})", R"({"assetID":1e30})",          R"({"assetID":99999999999999999999999})",
        R"({"assetID":18446744073709551615})", R"({"assetID":9.3e18})",        R"({"changeCase":1e20})",
        R"({"changeCase":-2147483649})",       R"({"musicState":4294967296})", R"({"position":{"x":1e39}})",
        R"({"rotation":{"z":-3.5e38}})",       R"({"instanceID":1.5})",
    };
    // Several cases would look harmless if merely narrowed: 4294967296 is 2^32 and would become 0
    // in a 32-bit int. 9.3e18 lies just above the 64-bit limit of about 9.22e18, and 1e39 is
    // beyond a float's 3.4e38.
    for (const char* line : roomLines) EXPECT_ANY_THROW(SceneData::Parse(line)) << line;

    const char* const characterLines[] = {
        R"({"HumanAssetID":1e30})",
        R"({"HairID":18446744073709551616})",
        R"({"Nowstate":2147483648})",
        R"({"HairColor":{"r":1e300}})",
    };
    for (const char* line : characterLines) EXPECT_ANY_THROW(PlayerItem::Parse(line)) << line;
}

TEST(DamagedLineTest, TheLargestNumbersThatFitAreRead) {
    const SceneData line = *SceneData::Parse(R"({"assetID":9223372036854775807,"changeCase":-2147483648,)"
                                             R"("musicState":2147483647,"position":{"x":3e38,"y":-3e38},)"
                                             R"("scale":{"x":2.0}, "instanceID":123456789012345678})");
    EXPECT_EQ(line.assetID, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(line.changeCase, std::numeric_limits<int>::min());
    EXPECT_EQ(line.musicState, std::numeric_limits<int>::max());
    EXPECT_EQ(line.position.x, 3e38f);
    EXPECT_EQ(line.position.y, -3e38f);
    EXPECT_EQ(line.scale.x, 2);
    // The id is kept as text, so all 18 digits survive, which a double could not promise.
    EXPECT_EQ(line.instanceID, "123456789012345678");
    // Writing, reading and writing again must give the same text.
    EXPECT_EQ(SceneData::Parse(line.ToLine())->ToLine(), line.ToLine());

    // A decimal point alone is no fault: 100001.0 is a whole number and fits.
    EXPECT_EQ(PlayerItem::Parse(R"({"HumanAssetID":100001.0,"Nowstate":-1})")->HumanAssetID, 100001);
}

}  // namespace
}  // namespace rt
