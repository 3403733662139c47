/*
 * Asks a room's function manager which cases units own, whether a dragged and a touched asset make
 * a pair, and which case a landing target offers. The fixture loads the same four rows for each
 * test, which then places units with their function state and queries the shared manager. Pair
 * lookups take asset ids and go through the live units, so the tests change an answer by hiding,
 * destroying or adding units while the rows stay as they are.
 */
#include <gmock/gmock.h>

#include "FunctionTest.h"

namespace rt {
namespace {

using namespace fixture;
using testing::ElementsAre;
using testing::IsEmpty;

/// A cup that is filled under a dispenser (active pair case 3, drag cases 1 and 7, tap case 5), the dispenser
/// (passive pair case 2), a tray that owns 2 only as a tap case, and a bin shelf (stay points, then the bin).
class CaseMatchingTest : public FunctionTest {
protected:
    CaseMatchingTest() {
        // In a code the first digit is the kind and the rest the case number, so 2007 is drag case
        // 7. The parameter and music lists need an element for each code, hence the repeated
        // zeros.
        LoadCases({Row(kCup, "5003,2001,1005,2007", "0,0,0,0", "0,0,0,0"), Row(kBowl, "4002", "0", "0"),
                   Row(kTray, "1002", "0", "0"), Row(kShelf, "4098,1013", "0,0", "0,0")});
    }

    std::optional<FunctionManager::CasePair> Match(std::int64_t dragged, std::int64_t touched) const {
        return functions->IsTargetID(dragged, touched);
    }
};

TEST_F(CaseMatchingTest, OwnCasesComeByKindInTheRowsOrder) {
    Object& cup = PlaceWithCases(kCup).Entity();
    EXPECT_THAT(functions->OwnPlay(cup, CaseKind::kDrag), ElementsAre(1, 7));
    EXPECT_THAT(functions->OwnPlay(cup, CaseKind::kTap), ElementsAre(5));
    EXPECT_THAT(functions->OwnPlay(Place(kBench).Entity(), CaseKind::kDrag), IsEmpty()) << "a unit without cases";
}

TEST_F(CaseMatchingTest, ADraggedUnitMatchesAPassivePartnerOfAnyLiveUnitOfTheTouchedAsset) {
    FunctionCompent& cup = PlaceWithCases(kCup);
    FunctionCompent& dispenser = PlaceWithCases(kBowl);
    PlaceWithCases(kTray);

    const auto match = Match(kCup, kBowl);
    ASSERT_TRUE(match);
    // Case 3 looks for partner 2, which the bowl's code 4002 offers on the passive side.
    EXPECT_EQ(match->CaseClick, 3);
    EXPECT_EQ(match->TargetCase, 2);
    EXPECT_FALSE(Match(kCup, kTray)) << "the tray owns 2 only as a tap case";
    EXPECT_FALSE(Match(kBowl, kCup)) << "the dispenser has no active side";

    dispenser.Entity().SetActive(false);
    EXPECT_TRUE(Match(kCup, kBowl)) << "the touched side may be hidden";
    cup.Entity().SetActive(false);
    EXPECT_FALSE(Match(kCup, kBowl)) << "the only cup is hidden";
    PlaceWithCases(kCup);
    EXPECT_TRUE(Match(kCup, kBowl)) << "another cup answers for it";

    DestroyNow(dispenser);
    EXPECT_FALSE(Match(kCup, kBowl)) << "the dispenser's function state is gone";
}

TEST_F(CaseMatchingTest, ALandingTargetOffersItsFirstReceptacleCase) {
    EXPECT_EQ(functions->GetCase(PlaceWithCases(kShelf).Entity()), 13) << "98 comes first, and has a partner";
    EXPECT_FALSE(functions->GetCase(PlaceWithCases(kCup).Entity()));
    EXPECT_FALSE(functions->GetCase(Place(kBench).Entity()));

    // State that came with another asset does not make a receptacle.
    FunctionCompent& stranger = Place(kBench).Entity().AddComponent<FunctionCompent>();
    // The state now holds the shelf's cases while the unit is still a bench; GetCase goes by the
    // unit's asset and finds nothing, yet IsDestroy says yes.
    stranger.Initialized(functions->Data.at(kShelf));
    EXPECT_FALSE(functions->GetCase(stranger.Entity()));
    EXPECT_TRUE(functions->IsDestroy(stranger.Entity()));
}

TEST_F(CaseMatchingTest, TheLiveUnitsListSkipsWhatIsGoneAndLogsIt) {
    FunctionCompent& recycled = PlaceWithCases(kCup);
    PlaceWithCases(kBowl);
    // Nothing takes the cup off the list here, so the next lookup meets the dead entry and logs
    // it.
    DestroyNow(recycled);
    EXPECT_FALSE(functions->IsColliderGame(kCup));
    EXPECT_EQ(CountLogged(log::Level::kError, "===>FunctionComponent移除了"), 1);

    PlaceWithCases(kCup);
    EXPECT_TRUE(functions->IsColliderGame(kCup));
    EXPECT_TRUE(functions->IsColliderGame(kBowl));
    EXPECT_FALSE(functions->IsColliderGame(kTray));

    functions->Remove(*functions->CaseGame.back());
    EXPECT_FALSE(functions->IsColliderGame(kCup));
    functions->ClearData();
    EXPECT_THAT(functions->CaseGame, IsEmpty());
    EXPECT_FALSE(functions->IsColliderGame(kBowl));
}

TEST_F(CaseMatchingTest, DestroyGivesTheUnitBackToItsPool) {
    Object& cup = PlaceWithCases(kCup).Entity();
    // The id is read before the unit goes. The reference stays usable afterwards because the pool
    // keeps the object, inactive.
    const int id = cup.EngineId();
    functions->Destroy(cup);
    EXPECT_FALSE(manager->Get(id));
    EXPECT_FALSE(cup.IsActiveInHierarchy());
}

}  // namespace
}  // namespace rt
