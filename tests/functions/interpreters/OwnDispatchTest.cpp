#include <gmock/gmock.h>

#include "OwnCaseTest.h"

namespace rt {
namespace {

constexpr std::int64_t kToy = 1300;
constexpr std::int64_t kTapSpawn = 1511;  ///< What case 56 makes.

class OwnDispatchTest : public OwnCaseTest {
protected:
    OwnDispatchTest() {
        Template(kToy);
        Template(kTapSpawn);
    }

    int LinesSince(std::size_t mark) const { return static_cast<int>(logLines.size() - mark); }
};

TEST_F(OwnDispatchTest, ATapPlaysTheTapCasesInOrderBeforeLaterListenersAndADragItsDragCasesAsItBegins) {
    // Sparkle and make a unit when tapped; turn a quarter while dragged.
    Start({Row(kToy, "1023,1056,2001", "0,0,90", "0,0,0")});
    FunctionCompent& toy = PlaceWithCases(kToy);
    bool spawnedBeforeListener = false;
    Part(toy.Entity(), "drag").GetComponent<ObjectStateComponent>()->Up.Subscribe(toy, [&] {
        spawnedBeforeListener = !UnitsOf(kTapSpawn).empty();
    });

    Press({0, 0.2f});
    Lift();
    EXPECT_EQ(Playing("1009").size(), 1u);
    EXPECT_EQ(UnitsOf(kTapSpawn).size(), 1u);
    EXPECT_TRUE(spawnedBeforeListener);
    EXPECT_FLOAT_EQ(toy.Entity().LocalEulerAngles().z, 0) << "not a drag case";

    manager->Remove(*UnitsOf(kTapSpawn).front());  // It stands in front of the toy.
    Press({0, 0.2f});
    RunSeconds(0.8f + 0.6f);
    EXPECT_NEAR(toy.Entity().LocalEulerAngles().z, 270, 0.1f);
    EXPECT_TRUE(UnitsOf(kTapSpawn).empty()) << "not a tap";
}

TEST_F(OwnDispatchTest, ANumberOutsideTheCasesOrOneThatDoesNothingOfItsOwnOnlyLogsTheCall) {
    Start({Row(kToy, "1003", "0", "0")});
    FunctionCompent& toy = PlaceWithCases(kToy);
    for (const int number : {0, 128, Case::kFillUnderDispenser, Case::kFreezer + 1}) {
        const std::size_t mark = logLines.size();
        Play(toy, number, TriggerType::kUp);
        EXPECT_EQ(LinesSince(mark), 2) << number;
        EXPECT_EQ(logLines[mark].text, toy.Entity().Name());
        EXPECT_EQ(logLines[mark + 1].text, std::to_string(number));
    }
}

TEST_F(OwnDispatchTest, AMalformedParameterEndsOnlyItsOwnCase) {
    Start({Row(kToy, "2127,2023", "shoe,0", "0,0")});
    FunctionCompent& toy = PlaceWithCases(kToy);
    functions->PlayOwn(toy.Entity(), {Case::kSwapWhileHeld, Case::kSparkle}, TriggerType::kDrag);
    EXPECT_EQ(CountLogged(log::Level::kError, "\"shoe\" is not a number"), 1);
    EXPECT_TRUE(toy.IsPlayingOwn()) << "what the case did before stays done";
    EXPECT_EQ(Playing("1009").size(), 1u) << "the next case plays";
}

TEST_F(OwnDispatchTest, CasesThatNeedNoFunctionStatePlayWithoutIt) {
    Start({});
    Unit& plain = Place(kToy, {1, 0, 0});
    FunctionRule::FunctionScriptPut(plain.Entity(), Case::kSparkle, TriggerType::kUp);
    FunctionRule::FunctionScriptPut(plain.Entity(), Case::kSoundOnce, TriggerType::kUp);
    FunctionRule::FunctionScriptPut(plain.Entity(), Case::kSpawnOnTap, TriggerType::kUp);
    EXPECT_EQ(Playing("1009").size(), 1u);
    EXPECT_EQ(UnitsOf(kTapSpawn).size(), 1u);
    EXPECT_TRUE(TakeUncaught().empty());
}

TEST_F(OwnDispatchTest, CasesThatOnlyTalkWriteTheirLine) {
    Start({Row(kToy, "1003", "0", "0")});
    FunctionCompent& toy = PlaceWithCases(kToy);
    const std::string name = toy.Entity().Name();
    const struct {
        int number;
        TriggerType moment;
        log::Level level;
        std::string line;  ///< Empty for none.
    } cases[] = {
        {Case::kSilentPair, TriggerType::kUp, log::Level::kDebug, "10"},
        {Case::kSeat, TriggerType::kDrag, log::Level::kDebug, "50=========>"},
        {Case::kGrowingPlant, TriggerType::kUp, log::Level::kDebug, "方案:58 ID:" + name},
        {Case::kClothesHanger, TriggerType::kUp, log::Level::kDebug, "68==========>>"},
        {Case::kFreezer, TriggerType::kDragEnd, log::Level::kDebug, "====80"},
        {Case::kPuck, TriggerType::kUp, log::Level::kDebug, "冰球=====>"},
        {Case::kStorage, TriggerType::kUp, log::Level::kDebug, "125~~~-"},
        {Case::kTrafficCone, TriggerType::kDragEnd, log::Level::kError, "交通桶堆叠1300"},
        {Case::kTrafficCone, TriggerType::kUp, log::Level::kError, ""},
        {Case::kPutOnEmpty, TriggerType::kUp, log::Level::kError, "钱 ====>1300"},
        {Case::kFeedToothFairy, TriggerType::kDrag, log::Level::kError, "======122"},
    };
    for (const auto& [number, moment, level, line] : cases) {
        const std::size_t mark = logLines.size();
        Play(toy, number, moment);
        ASSERT_EQ(LinesSince(mark), line.empty() ? 2 : 3) << number;
        if (line.empty()) continue;
        EXPECT_EQ(logLines.back().text, line);
        EXPECT_EQ(logLines.back().level, level) << number;
    }
}

}  // namespace
}  // namespace rt
