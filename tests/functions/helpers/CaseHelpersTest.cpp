/*
 * Checks the helpers that cases lean on: making units, music for held items and seats, special
 * drops, the choice of a furniture case, gift draws and effects. The fixture loads case rows for
 * two items, and each test places units from those templates and calls the static helpers
 * directly. Many helpers answer through an empty value, such as a null unit, an empty callback or
 * an empty optional, so the tests check what comes back as well as what changes in the room. The
 * toy doubles as other assets wherever a helper takes the asset number apart from the object.
 */
#include <gmock/gmock.h>

#include <set>

#include "functions/devices/FunctionBoll.h"
#include "functions/devices/NumberTakingFunction.h"
#include "functions/helpers/CreatCase.h"
#include "functions/helpers/HumanFunction.h"
#include "functions/helpers/LoopEffectCase.h"
#include "functions/interpreters/OwnCaseTest.h"
#include "interaction/characters/PlayerComponent.h"

namespace rt {
namespace {

using fixture::Clip;

constexpr std::int64_t kToy = 1300;
constexpr std::int64_t kSofa = 1301;  ///< Owns a seat case after the bed-head case.
// Only the ticket gets a template, since a unit of it is really made. The other numbers are just
// passed to the drop rules beside a toy's object.
constexpr std::int64_t kCupboard = 1463, kBall = 1114, kScoreboard = 1523, kTicketDispenser = 2277, kTicket = 2278;

class CaseHelpersTest : public OwnCaseTest {
protected:
    CaseHelpersTest() {
        Template(kToy);
        Template(kSofa);
        // The lists in a row run in step, one entry for each case: the toy has two cases, the sofa
        // three.
        Start({Row(kToy, "1051,1052", "0,0", "0,0"), Row(kSofa, "4109,1013,1050", "0,0,0", "0,0,0")});
    }

    // The touch state machine sits on the unit's "drag" part, not on the unit itself. It holds the
    // input state and raises DragEnd.
    static ObjectStateComponent& Machine(Unit& unit) {
        return *Part(unit.Entity(), "drag").GetComponent<ObjectStateComponent>();
    }
};

TEST_F(CaseHelpersTest, AUnitMadeToFallStandsWhereItWasPutAndDropsAMomentLater) {
    const Ref<Unit> made = FunctionRule::Creative({1, 2, 0}, kToy, true);
    ASSERT_TRUE(made);
    int drops = 0;
    // Subscribing after the unit is made still catches its drop, because the drop waits for the
    // next frame.
    Machine(*made).DragEnd.Subscribe(made, [&] { ++drops; });
    EXPECT_TRUE(Near(made->Position(), {1, 2, 0}));
    EXPECT_EQ(made->Entity().Parent(), Ref(GameObjectRoot::RootScene()));
    EXPECT_EQ(drops, 0);
    RunFrames(1);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(made->GetComponent<FunctionCompent>()) << "it brings no cases of its own";

    // Number 4242 has no template, so the call gives an empty reference and logs an error.
    EXPECT_FALSE(FunctionRule::Creative({0, 0, 0}, 4242, true));
    EXPECT_EQ(CountLogged(log::Level::kError, "Failed to create a unit 4242"), 1);
}

TEST_F(CaseHelpersTest, AUnitMadeInTheFingerFollowsTheDragAndIsDroppedWhenTheFingerLifts) {
    // The finger is down at (5, 5), far from where the unit appears at (1, 0). The unit takes over
    // the touch because it was made for the finger, not because it was hit.
    Press({5, 5});
    const Ref<Unit> made = FunctionRule::Creative({1, 0, 0}, kToy, false);
    std::vector<InputState> heard;
    ObjectStateComponent& machine = Machine(*made);
    machine.DragEnd.Subscribe(made, [&] { heard.push_back(InputState::kDragEnd); });
    EXPECT_EQ(touch->NowTouch, Ref(machine.Entity()));
    RunFrames(1);
    EXPECT_EQ(machine.Nowstate(), InputState::kDrag);
    Lift();
    EXPECT_THAT(heard, testing::ElementsAre(InputState::kDragEnd));
    EXPECT_EQ(machine.Nowstate(), InputState::kNone);
}

TEST_F(CaseHelpersTest, AHeldItemWithItsOwnTunePlaysItUntilTheHandLetsGo) {
    FunctionCompent& toy = PlaceWithCases(kToy);
    Unit& child = Place(fixture::kChild);
    Unit& toyUnit = *toy.GetComponent<Unit>();
    EXPECT_FALSE(FunctionRule::PlayHuman(Case::kHeldMusic, child, toyUnit)) << "no tune, nothing to undo";

    toy.SetMusic(Case::kHeldMusic, {Clip(2)});
    // The returned callback is the way to undo the case: whoever lets go of the item must call it,
    // or the looping tune plays on.
    const Callback<> letGo = FunctionRule::PlayHuman(Case::kHeldMusic, child, toyUnit);
    AudioSource& source = *toy.GetComponent<AudioSource>();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.IsLooping());
    ASSERT_TRUE(letGo);
    letGo();
    EXPECT_FALSE(source.IsPlaying());
    // The first call, made before a tune was set, logged as well, hence two.
    EXPECT_EQ(CountLogged(log::Level::kDebug, "51============>"), 2);

    // The tune was set for the held-music case alone, so the partner case finds none and gives
    // nothing to undo.
    EXPECT_FALSE(FunctionRule::PlayHuman(Case::kHeldMusicPartner, child, toyUnit));
    EXPECT_EQ(CountLogged(log::Level::kDebug, "52============>"), 1);
}

TEST_F(CaseHelpersTest, ACharacterSittingWithAnItemPlaysTheItemsSeatTuneItself) {
    FunctionCompent& cushion = PlaceWithCases(kToy);
    Unit& child = Place(fixture::kChild);
    PlayerComponent& player = *child.GetComponent<PlayerComponent>();
    player.Audio = child.Entity().GetOrAddComponent<AudioSource>();  // A whole rig has its voice.
    // An empty result does not tell whether a tune started: the seat case gives one both before
    // and after the tune is set. The character's own source tells the two apart.
    EXPECT_FALSE(FunctionRule::PlayHuman(Case::kSeat, child, *cushion.GetComponent<Unit>()));
    EXPECT_FALSE(player.Audio->IsPlaying());

    const Ref<AudioClip> tune = Clip(2);
    cushion.SetMusic(Case::kSeat, {tune});
    EXPECT_FALSE(FunctionRule::PlayHuman(Case::kSeat, child, *cushion.GetComponent<Unit>())) << "nothing to undo";
    EXPECT_TRUE(player.Audio->IsPlaying());
    EXPECT_TRUE(player.Audio->IsLooping());
    EXPECT_EQ(player.Audio->Clip(), tune);
    EXPECT_EQ(player.PlayCase, Case::kSeat);
}

// An empty optional means that no special rule covers the pair, while false means that a rule ran
// and the drop still goes on. The ball needs the scoreboard below it: on a toy it gets no rule,
// and neither does a toy on the scoreboard.
TEST_F(CaseHelpersTest, TheSpecialDropRulesAnswerForTheirAssetsOnly) {
    Unit& toy = Place(kToy);
    const struct {
        std::int64_t dropped, below;
        std::optional<bool> consumed;
    } rules[] = {
        // Handled, and each still lands: a cupboard is not left hanging where it was let go.
        {kCupboard, kToy, false},          {kBall, kScoreboard, false},
        {kBall, kToy, std::nullopt},       {kTicketDispenser, kToy, false},  // Once a drop, and it lands.
        {kToy, kScoreboard, std::nullopt},
    };
    // The same toy is passed as both objects, so the answers can differ only by the asset numbers.
    for (const auto& [dropped, below, consumed] : rules) {
        EXPECT_EQ(FunctionRule::SpecialRule(dropped, toy.Entity(), below, toy.Entity()), consumed)
            << dropped << " on " << below;
    }
}

TEST_F(CaseHelpersTest, TheTicketDispenserPutDownGivesATicketWhileTheCounterHasOneAndABallScores) {
    Template(kTicket);
    Object& counter = Object::Create("counter");
    NumberTakingFunction& tickets = counter.AddComponent<NumberTakingFunction>();
    tickets.Now = 1;
    RunFrames(1);
    Unit& dispenser = Place(kToy, {2, 1, 0});
    // The counter starts at 1, so only the first drop yields a ticket, at the dispenser's
    // position. Two drops leave the counter at -1, so it can pass below zero. This rule takes a
    // null object below.
    for (int drop = 0; drop < 2; ++drop) FunctionRule::SpecialRule(kTicketDispenser, dispenser.Entity(), kToy, nullptr);
    ASSERT_EQ(UnitsOf(kTicket).size(), 1u) << "the second drop finds no ticket left";
    EXPECT_TRUE(Near(UnitsOf(kTicket).front()->Position(), {2, 1, 0}));
    EXPECT_EQ(tickets.Now, -1);

    Unit& board = Place(kToy);
    FunctionBoll& scores = board.Entity().AddComponent<FunctionBoll>();
    // The point goes to the FunctionBoll on the object below. The dropped object is the
    // dispenser's, and only the number makes it a ball.
    FunctionRule::SpecialRule(kBall, dispenser.Entity(), kScoreboard, board.Entity());
    EXPECT_EQ(scores.NowPoint, 1);
    EXPECT_TRUE(scores.IsBegin);
}

TEST_F(CaseHelpersTest, AFurnitureCaseGoesByTheTableOrderNotTheUnits) {
    FunctionCompent& sofa = PlaceWithCases(kSofa);
    // The sofa's row lists the bed head first, yet the seat wins, so reordering a unit's row does
    // not change the answer.
    EXPECT_EQ(HumanFunction::IsCase(sofa.GetComponent<Unit>()), Case::kSeat) << "the seat comes before the bed head";
    // The toy has function state and cases, but none of them is a furniture case.
    EXPECT_EQ(HumanFunction::IsCase(PlaceWithCases(kToy).GetComponent<Unit>()), std::nullopt);
    EXPECT_EQ(HumanFunction::IsCase(Place(fixture::kCup)), std::nullopt) << "no function state";
    EXPECT_EQ(HumanFunction::IsCase(nullptr), std::nullopt);
}

TEST_F(CaseHelpersTest, AGiftTakesAnyOfTheBoxesAtRandom) {
    std::set<std::int64_t> drawn;
    for (int draw = 0; draw < 100; ++draw) drawn.insert(CreatCase::GetGife());
    // Comparing whole sets checks both ways: nothing outside the list is drawn, and every box
    // turns up. A hundred draws make a miss very unlikely: with five equally likely boxes, a given
    // one would be missed with chance 0.8^100, about 2 in 10 billion.
    EXPECT_EQ(drawn, std::set<std::int64_t>(CreatCase::GifeType.begin(), CreatCase::GifeType.end()));
}

TEST_F(CaseHelpersTest, EffectsPlayAtAPointInFrontOfTheRoom) {
    FunctionRule::PlaySkeletonById("1055", {1, 2, 3}, 2);
    FunctionRule::PlaySkeleton({-1, 0.5f, 0});
    ASSERT_EQ(Playing("1055").size(), 1u);
    // The z of 3 passed in is replaced by the manager's depth. Only x and y place an effect.
    EXPECT_TRUE(Near(Playing("1055")[0]->Position(), {1, 2, EffectsManager::kDepth}));
    EXPECT_TRUE(Near(Playing("1055")[0]->LocalScale(), {2, 2, 2}));
    // Without an id, the effect played is 1016.
    ASSERT_EQ(Playing("1016").size(), 1u);
    EXPECT_TRUE(Near(Playing("1016")[0]->Position(), {-1, 0.5f, EffectsManager::kDepth}));
}

TEST_F(CaseHelpersTest, ALoopingEffectStandsInForThePictureUntilItsTimeIsUp) {
    const Ref<LoopEffectCase> loops = Game::Scene().AddComponent<LoopEffectCase>();
    FunctionCompent& toy = PlaceWithCases(kToy);
    toy.SetMusic(Case::kHeldMusic, {Clip(10)});
    toy.PlayMusic(true, Case::kHeldMusic);
    Object& picture = Part(toy.Entity(), "sprite");
    // Each play lasts one second, so 2.5 s is no whole number of plays: the set time decides the
    // end, not the end of a play. The check at 1.5 s falls in the second play, the one at 2.6 s
    // just after the time is up.
    loops->SetCase("1002", 2.5f, toy.Entity());
    EXPECT_FALSE(picture.IsActiveSelf());
    RunSeconds(1.5f);
    EXPECT_EQ(Playing("1002").size(), 1u) << "played again once the first play was over";
    EXPECT_FALSE(picture.IsActiveSelf());
    RunSeconds(1.1f);
    EXPECT_TRUE(picture.IsActiveSelf());
    EXPECT_FALSE(toy.GetComponent<AudioSource>()->IsPlaying()) << "its case music stops with it";
    EXPECT_TRUE(loops->caseList.empty());
}

}  // namespace
}  // namespace rt
