/*
 * Covers pairs in which one unit changes its look or is swapped for another for a while: a wand
 * over a hat, a stamp on a board and a coin in a machine. The fixture gives each unit its cases by
 * row, and the tests fill in at run time what a row cannot know, such as the dove or the cash
 * machine's id. Much of what is checked is that meeting again while a change is under way neither
 * repeats it nor starts its time afresh.
 */
#include "PairTest.h"
#include "engine/core/Text.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kWand = 1900, kTopHat = 1901, kDove = 1902, kNoticeBoard = 1903, kStamp = 1904;
constexpr std::int64_t kCoin = 1905, kMachine = 1906, kMachineWithCoin = 1907, kCashMachine = 1908;

/// A wand that turns into a dove over a top hat, a board that shows a stamp, and a machine that takes coins and
/// puts money back into a cash machine.
class PairFormsTest : public PairTest {
protected:
    PairFormsTest() {
        for (const std::int64_t id : {kWand, kTopHat, kDove, kStamp, kCoin, kMachine, kMachineWithCoin, kCashMachine}) {
            Template(id);
        }
        // The order counts: the stamp test reads index 0 as the plain board and index 1 as the
        // stamped one.
        Presentation(Template(kNoticeBoard)).AllState = {CreateAsset<Sprite>("blank"), CreateAsset<Sprite>("stamped")};
        // Commas split a row into several cases: the machine has 4094 with parameter 1907, then
        // 1000 with 0. The second becomes AllCase[1], which the coin test rewrites.
        Start({Row(kWand, "5081", "0", "0"), Row(kTopHat, "4081", "0", "0"), Row(kNoticeBoard, "4094", "0", "0"),
               Row(kStamp, "5095", "0", "0"), Row(kCoin, "5097", "0", "0"), Row(kMachine, "4094,1000", "1907,0", "0,0"),
               Row(kCashMachine, "1006", "0", "0")});
    }
};

TEST_F(PairFormsTest, AWandHeldOverTheHatTurnsIntoADoveOnceWithOnePuff) {
    FunctionCompent& wand = PlaceWithCases(kWand);
    Object& hat = PlaceWithCases(kTopHat, {1, 0, 0}).Entity();
    Object& dove = Place(kDove).Entity();
    // The wand's row names nothing to turn into, so the dove is handed over here.
    wand.SetChangeGame(dove, false);

    // Eighty meetings, one a frame, while a single swap and a single puff are allowed.
    for (int frame = 0; frame < 80; ++frame) {
        Hover(wand.Entity(), hat);
        RunFrames(1);
    }
    EXPECT_EQ(CountShown("Smoke"), 1);
    EXPECT_FALSE(wand.Entity().IsActiveSelf());
    // The extra second gives a second swap, had one been started, time to show.
    RunSeconds(1);
    EXPECT_TRUE(dove.IsActiveSelf()) << "a second swap would hide the dove too";
    EXPECT_FALSE(wand.Entity().IsActiveSelf());
    EXPECT_FALSE(wand.IsPlayingOwn());
}

TEST_F(PairFormsTest, AStampShowsOnTheBoardForThreeSecondsHoweverOftenItComes) {
    Object& board = PlaceWithCases(kNoticeBoard).Entity();
    Object& stamp = PlaceWithCases(kStamp).Entity();
    // This is a copy taken before the stamp arrives, so the comparisons do not depend on the list
    // staying as it is.
    const std::vector<Ref<Sprite>> states = board.GetComponent<FunctionSprite>()->AllState;
    Hover(stamp, board);
    EXPECT_EQ(PictureOf(board)->sprite, states[1]);
    RunSeconds(2);
    DropOn(stamp, board);
    // This makes 3.05 seconds since the hover but only 1.05 since the drop. If the drop restarted
    // the time, the board would still be stamped here.
    RunSeconds(1.05f);
    EXPECT_EQ(PictureOf(board)->sprite, states[0]) << "three seconds from the first meeting";
    EXPECT_FALSE(board.GetComponent<FunctionCompent>()->IsPlayingOwn());
}

TEST_F(PairFormsTest, ACoinPutIntoTheMachineGoesAndPutsMoneyBackIntoTheCashMachineItNames) {
    FunctionCompent& cash = PlaceWithCases(kCashMachine);
    // Three is a start from which a change shows. Only the second coin may count, so 2 is expected
    // at the end; 1 would mean that the first had counted too.
    cash.NowCSprite = 3;
    FunctionCompent& machine = PlaceWithCases(kMachine);
    machine.SetMusic(Case::kFillUnderDispenser, {Clip(1)});
    Object& coin = PlaceWithCases(kCoin).Entity();
    DropOn(coin, machine.Entity());
    EXPECT_FALSE(IsLive(coin));
    EXPECT_EQ(CountLogged(log::Level::kError, "names no cash machine"), 1) << "this machine names no cash machine";
    EXPECT_EQ(PictureOf(machine.Entity())->sprite, PictureOfTemplate(kMachineWithCoin))
        << "it shows the coin all the same";
    RunSeconds(3.05f);
    EXPECT_EQ(PictureOf(machine.Entity())->sprite, PictureOfTemplate(kMachine));
    EXPECT_TRUE(machine.GetComponent<AudioSource>()->IsPlaying());

    // The part after "&" is the cash machine's engine id, which is known only once that unit has
    // been placed.
    machine.AllCase[1].CaseType = "0&" + ToText(cash.Entity().EngineId());
    DropOn(PlaceWithCases(kCoin).Entity(), machine.Entity());
    EXPECT_EQ(cash.NowCSprite, 2);
    // The cash machine's name is written at error level even though the coin is accepted.
    EXPECT_EQ(CountLogged(log::Level::kError, cash.Entity().Name()), 1);
    EXPECT_EQ(PictureOf(machine.Entity())->sprite, PictureOfTemplate(kMachineWithCoin));
}

}  // namespace
}  // namespace rt
