/*
 * Checks the call that plays the cases of two units against each other, by handing it case numbers
 * directly. One test runs a table of cases that write to the log, the other a few numbers that
 * must do nothing. Both rely on the four lines that open the log of each call: the first unit's
 * name and case, then the second's.
 */
#include "PairTest.h"

namespace rt {
namespace {

constexpr std::int64_t kThing = 2200, kOther = 2201;

class PairDispatchTest : public PairTest {
protected:
    PairDispatchTest() {
        Template(kThing);
        Template(kOther);
        // No rows are needed, because the tests pass the case numbers to Play themselves.
        Start({});
    }
};

TEST_F(PairDispatchTest, EachCallNamesBothUnitsAndTheirCasesAndTheWritingCasesWriteTheirLine) {
    struct Line {
        int case1, case2;
        log::Level level;
        // How many lines of this text and level a single call must write; case 79 writes three.
        int times;
        std::string text;
    };
    // The side matters as well as the number: 98 on the first unit writes a debug line, while 98
    // on the second writes a different one as an error.
    const Line lines[] = {
        {16, 0, log::Level::kDebug, 1, "16===============>Drag"},
        {34, 0, log::Level::kDebug, 1, "3434343434"},
        {40, 0, log::Level::kDebug, 1, "4040404=======>"},
        {50, 0, log::Level::kDebug, 1, "50=========>"},
        {51, 0, log::Level::kDebug, 1, "51=========>"},
        {52, 0, log::Level::kDebug, 1, "52=========>"},
        {58, 0, log::Level::kDebug, 1, "Case1:58"},
        {68, 0, log::Level::kDebug, 1, "68==========>>"},
        {69, 0, log::Level::kDebug, 1, "69==========>>"},
        {79, 0, log::Level::kDebug, 3, "=====79"},
        {85, 0, log::Level::kError, 1, "冰球杆"},
        {98, 0, log::Level::kDebug, 1, "~~~~~~~~~98"},
        {0, 98, log::Level::kError, 1, "眼镜架"},
        {0, 103, log::Level::kError, 1, "钱包"},
        {0, 113, log::Level::kError, 1, "模特人偶"},
        {0, 117, log::Level::kDebug, 1, "热水出"},
    };
    Object& thing = Place(kThing).Entity();
    Object& other = Place(kOther).Entity();
    for (const Line& line : lines) {
        // Clearing here ties the counts and the fixed positions 0 to 3 below to this one call.
        logLines.clear();
        functions->Play(thing, line.case1, other, line.case2, TriggerType::kDrag);
        EXPECT_EQ(CountLogged(line.level, line.text), line.times) << line.text;
        // This stops the test before the indexing below could run past the end of the log.
        ASSERT_GE(logLines.size(), 4u);
        EXPECT_EQ(logLines[0].text, thing.Name());
        EXPECT_EQ(logLines[1].text, std::to_string(line.case1));
        EXPECT_EQ(logLines[2].text, other.Name());
        EXPECT_EQ(logLines[3].text, std::to_string(line.case2));
    }
}

TEST_F(PairDispatchTest, ANumberWithoutBehaviourDoesNothing) {
    Object& thing = Place(kThing).Entity();
    Object& other = Place(kOther).Entity();
    for (const int number : {1, 12, 84, 119, 127}) {
        logLines.clear();
        functions->Play(thing, number, other, number, TriggerType::kDragEnd);
        // Exactly four lines means that the names and numbers were written and nothing else was.
        EXPECT_EQ(logLines.size(), 4u) << number;
    }
    EXPECT_TRUE(IsLive(thing));
    EXPECT_TRUE(Near(thing.Position(), Vec3(0)));
}

}  // namespace
}  // namespace rt
