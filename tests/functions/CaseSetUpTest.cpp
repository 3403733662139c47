/*
 * Places units in a room, runs set-up through InstanGame and checks what it makes and links. A
 * row's parameter names what a unit needs: another form, a gift box, contents, a drop colour or a
 * starting state; the results hang on the unit's FunctionCompent as ChangeGame, GifGame, IceGame
 * or ChildGame. InstanGame takes either a flag for the whole room, true for a restored one, or a
 * single unit made during play. Units, and the saved ids on their items, have to be in place
 * before it runs, because it links what it finds then.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Text.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/devices/RollingFuncion.h"
#include "interpreters/OwnCaseTest.h"

namespace rt {
namespace {

constexpr std::int64_t kPlainChair = 1400;  ///< Has no cases.
constexpr std::int64_t kClosedTent = 1401;  ///< Turns into its open form on a tap.
constexpr std::int64_t kOpenTent = 1402;    ///< Turns back into the closed one.
constexpr std::int64_t kTeddy = 1403;       ///< Comes wrapped in a gift box.
constexpr std::int64_t kGiftBox = 1404;
constexpr std::int64_t kCampfire = 1405;  ///< Set up burning.
/// Pour, or drip hair colour, with a red drop at the lip.
constexpr std::int64_t kJug = 1406, kDyeBottle = 1407, kDyeBottleWithEffect = 1408;

/// A wrapped hamper that opens into a hamper with an apple on its shelf.
constexpr std::int64_t kWrappedHamper = 1409, kHamper = 1410, kApple = 1411;

/// A rolled bedroll that spreads out as a quilt turned a quarter round.
constexpr std::int64_t kBedroll = 1412, kQuilt = 1413;

/// A lamp set up lit, and a sofa that folds out into the room's one sofa bed.
constexpr std::int64_t kLitLamp = 1414, kSofa = 1415, kSofaBed = 1416;

/// A slot that money goes back in through, the picture it shows as a note goes in, and the cash machine that its
/// second case names by template.
constexpr std::int64_t kMoneySlot = 1417, kSlotTakingANote = 1418, kCashMachine = 1419;

/// A box of any colour, which has no cases, and the block that a frozen thing turns into.
constexpr std::int64_t kAnyGiftBox = 3272, kIceBlock = 4068;
/// The shop window's shutter, which follows what lies in the window.
constexpr std::int64_t kShutter = 3311;

class CaseSetUpTest : public OwnCaseTest {
protected:
    // Assets without a row are templates too, since set-up makes units of some: 1410 and 1411 have
    // no cases of their own, yet the wrapped hamper's row asks for them.
    CaseSetUpTest() {
        for (const std::int64_t id : {kPlainChair, kClosedTent, kOpenTent, kTeddy, kGiftBox, kCampfire, kJug,
                                      kDyeBottle, kDyeBottleWithEffect}) {
            Template(id);
        }
        Template(kWrappedHamper);
        AddSurface(Template(kHamper), "shelf", {{-0.5f, 0}, {0.5f, 0.5f}});
        Template(kApple);
        Template(kBedroll);
        Template(kQuilt);
        Presentation(Template(kLitLamp), 2);
        Template(kSofa);
        Template(kSofaBed);
        Template(kAnyGiftBox);
        Template(kIceBlock);
        for (const std::int64_t id : {kMoneySlot, kSlotTakingANote, kCashMachine}) Template(id);
        Object& shutter = Template(kShutter);
        AddSurface(shutter, "window", {{-1, 0}, {1, 0.5f}});
        // The shutter test compares state names right after a change and lets no time pass, so the
        // half seconds do not matter there; "up" is the state of a shutter that nothing has moved
        // yet.
        shutter.AddComponent<Animator>().data = fixture::LoadAsset<AnimatorData>(R"({"defaultState": "up", "states": [
            {"name": "up", "seconds": 0}, {"name": "0", "seconds": 0.5}, {"name": "1", "seconds": 0.5}]})");
        RollingFuncion& rolling = shutter.AddComponent<RollingFuncion>();
        // Both references point into the template here. The test reads the animator and collider
        // of a placed shutter, so a copy has to refer to its own parts.
        rolling.PlayAni = shutter.GetComponent<Animator>();
        rolling.drag = Part(shutter, "drag").GetComponent<Collider2D>();
        // Commas part the cases of a row and an ampersand the pieces of one parameter: the money
        // slot has two cases, with "1418" for the first and "0&1419" for the second.
        Start({Row(kClosedTent, "1039", "1402", "0"), Row(kOpenTent, "1039", "1401", "0"),
               Row(kTeddy, "1044", "1404", "0"), Row(kGiftBox, "4043", "1403", "0"), Row(kCampfire, "1090", "1", "0"),
               Row(kJug, "1027", "ff0000", "0"), Row(kDyeBottle, "5028", "ff0000", "0"),
               Row(kDyeBottleWithEffect, "5034", "ff0000", "0"), Row(kWrappedHamper, "1035", "1410&1411", "0"),
               Row(kBedroll, "1100", "1413&90", "0"), Row(kLitLamp, "1055", "1", "0"), Row(kSofa, "1057", "1416", "0"),
               Row(kMoneySlot, "4094,3096", "1418,0&1419", "0,0")});
    }

    bool Listed(const Object& unit) const {
        // The list can hold references to units that are gone, so each is tested before its unit
        // is asked for.
        return std::ranges::any_of(functions->CaseGame,
                                   [&](const Ref<FunctionCompent>& live) { return live && &live->Entity() == &unit; });
    }
};

TEST_F(CaseSetUpTest, AFreshRoomMakesEachFormOnceAndTheTwoFormsPointAtEachOther) {
    Unit& chair = Place(kPlainChair);
    Unit& tent = Place(kClosedTent);
    functions->InstanGame(false);

    EXPECT_FALSE(chair.GetComponent<FunctionCompent>()) << "no row, no cases";
    const Ref<FunctionCompent> closed = tent.GetComponent<FunctionCompent>();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->HadCase(Case::kSwapForm));
    EXPECT_TRUE(Listed(tent.Entity()));

    ASSERT_EQ(UnitsOf(kOpenTent).size(), 1u) << "the open form names the closed one, so it makes no third tent";
    Object& open = UnitsOf(kOpenTent).front()->Entity();
    EXPECT_EQ(closed->ChangeGame.Get(), &open);
    EXPECT_FALSE(open.IsActiveSelf()) << "hidden until the tent is tapped";
    EXPECT_EQ(open.Parent(), tent.Entity().Parent());
    EXPECT_EQ(std::abs(open.SiblingIndex() - tent.Entity().SiblingIndex()), 1) << "beside it";
    const Ref<FunctionCompent> back = open.GetComponent<FunctionCompent>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ChangeGame.Get(), &tent.Entity());
    EXPECT_TRUE(tent.Entity().IsActiveSelf());
    EXPECT_TRUE(Listed(open));
}

TEST_F(CaseSetUpTest, ARestoredRoomMakesNoFormsAndLinksTheSavedOnesAgain) {
    for (const bool formShown : {false, true}) {
        SCOPED_TRACE(formShown);
        Unit& tent = Place(kClosedTent);
        Unit& saved = Place(kOpenTent);
        // Both passes share one room, so the second pair needs an id of its own to be told from
        // the first.
        const std::string savedId = "open" + ToText(formShown);
        // The link in a save: the tent's StoreChangeGameID equals the StoreInstanID of its other
        // form.
        tent.GetComponent<Item>()->StoreChangeGameID = savedId;
        saved.GetComponent<Item>()->StoreInstanID = savedId;
        saved.GetComponent<Item>()->IsActive = formShown;
        // Counted with the saved form already placed, so any form that set-up made would raise the
        // number.
        const std::size_t tents = UnitsOf(kOpenTent).size();
        functions->InstanGame(true);

        EXPECT_EQ(UnitsOf(kOpenTent).size(), tents) << "the form comes from the save";
        EXPECT_EQ(tent.GetComponent<FunctionCompent>()->ChangeGame.Get(), &saved.Entity());
        EXPECT_EQ(saved.Entity().IsActiveSelf(), formShown);
    }
}

TEST_F(CaseSetUpTest, AGiftBoxIsMadeHiddenBesideItsThingAndKnowsWhatItWraps) {
    for (const bool isReload : {false, true}) {
        SCOPED_TRACE(isReload);
        Unit& teddy = Place(kTeddy);
        functions->InstanGame(isReload);

        const Ref<FunctionCompent> wrapped = teddy.GetComponent<FunctionCompent>();
        ASSERT_TRUE(wrapped && wrapped->GifGame) << "a restored room whose save lacks the box makes it too";
        Object& box = *wrapped->GifGame;
        EXPECT_FALSE(box.IsActiveSelf());
        EXPECT_TRUE(box.GetComponent<ItemStateComponent>()->isSceneDrag);
        ASSERT_TRUE(box.GetComponent<GifeBoxFunction>());
        // The box holds two references to its thing, here and in its FunctionCompent below; a
        // change to the wrapping has to keep both in step.
        EXPECT_EQ(box.GetComponent<GifeBoxFunction>()->TargetGame.Get(), &teddy.Entity());
        EXPECT_EQ(box.GetComponent<FunctionCompent>()->GifGame.Get(), &teddy.Entity()) << "and points back";
        EXPECT_TRUE(Listed(box));
    }
}

TEST_F(CaseSetUpTest, ARestoredRoomLinksEachSavedWrappingToWhatItHoldsAndMakesNoOtherBox) {
    /// A thing and what wraps it, as a save restores them: the thing hidden, its wrapping shown.
    const auto restore = [&](std::int64_t thingId, std::int64_t wrappingId, const std::string& id) {
        Unit& thing = Place(thingId);
        Unit& wrapping = Place(wrappingId);
        thing.GetComponent<Item>()->StoreInstanID = id;
        thing.Entity().SetActive(false);
        wrapping.GetComponent<Item>()->StoreTargetGameID = id;
        return std::pair<Unit&, Unit&>{thing, wrapping};
    };
    const auto [teddy, ownBox] = restore(kTeddy, kGiftBox, "teddy");
    // The chair has no row, and in a fresh room gets no FunctionCompent; here the wrapping alone
    // gives it one, to hold the link.
    const auto [chair, anyBox] = restore(kPlainChair, kAnyGiftBox, "chair");
    // An ice block is linked through IceGame and leaves GifGame empty, although the saved id is
    // stored in the same way as for a box.
    const auto [lamp, ice] = restore(kLitLamp, kIceBlock, "lamp");
    // No wrapping carries this teddy's id, so its row makes a new box: one saved and one made give
    // the count of two.
    Unit& unsaved = Place(kTeddy);
    functions->InstanGame(true);

    EXPECT_EQ(UnitsOf(kGiftBox).size(), 2u) << "the saved box, and one for the teddy that the save had none for";
    EXPECT_EQ(teddy.GetComponent<FunctionCompent>()->GifGame.Get(), &ownBox.Entity());
    EXPECT_EQ(ownBox.GetComponent<FunctionCompent>()->GifGame.Get(), &teddy.Entity()) << "its case names the teddy";
    EXPECT_EQ(chair.GetComponent<FunctionCompent>()->GifGame.Get(), &anyBox.Entity());
    EXPECT_EQ(lamp.GetComponent<FunctionCompent>()->IceGame.Get(), &ice.Entity());
    EXPECT_FALSE(lamp.GetComponent<FunctionCompent>()->GifGame);
    for (Unit* wrapping : {&ownBox, &anyBox, &ice}) {
        EXPECT_TRUE(wrapping->Entity().IsActiveSelf()) << "as saved";
        EXPECT_TRUE(wrapping->GetComponent<GifeBoxFunction>());
    }
    EXPECT_TRUE(unsaved.GetComponent<FunctionCompent>()->HadGif());

    anyBox.GetComponent<GifeBoxFunction>()->ChangeToTarget();
    EXPECT_TRUE(chair.Entity().IsActiveSelf()) << "what was wrapped comes out";
    EXPECT_FALSE(anyBox.Entity().IsActiveSelf());
}

TEST_F(CaseSetUpTest, TheShutterIsDownOverAnEmptyWindowAndGoesUpWhenSomethingIsPutInIt) {
    Unit& shutter = Place(kShutter);
    Unit& filled = Place(kShutter, {5, 0, 0});
    Unit& chair = Place(kPlainChair);
    // Parented directly and before set-up, without a call to Add, so the state comes from what
    // set-up finds on the surface.
    chair.Entity().SetParent(SurfaceOf(filled).Entity());
    functions->InstanGame(false);
    const auto state = [](Unit& unit) { return unit.GetComponent<Animator>()->StateName(); };
    EXPECT_EQ(state(filled), "up") << "built with something in its window";
    EXPECT_EQ(state(shutter), "0") << "built with its window empty";

    PlatformComponent& window = SurfaceOf(shutter);
    const RollingFuncion& rolling = *shutter.GetComponent<RollingFuncion>();
    // Flag, collider and state change together: with something in the window the state is "1",
    // isOpen false and the drag collider on; with the window empty they are "0", true and off.
    window.Add(chair);
    EXPECT_EQ(state(shutter), "1");
    EXPECT_FALSE(rolling.isOpen);
    EXPECT_TRUE(rolling.drag->IsEnabled());

    window.Remove(chair);
    EXPECT_EQ(state(shutter), "0");
    EXPECT_TRUE(rolling.isOpen);
    EXPECT_FALSE(rolling.drag->IsEnabled()) << "touched only while it is up";
}

TEST_F(CaseSetUpTest, APouringThingGetsAHiddenDropOfItsColourOnItsPicture) {
    for (const std::int64_t id : {kJug, kDyeBottle, kDyeBottleWithEffect}) {
        SCOPED_TRACE(id);
        Unit& bottle = Place(id);
        functions->InstanGame(bottle);
        const Ref<Object> drop = bottle.GetComponent<FunctionCompent>()->ChildGame;
        ASSERT_TRUE(drop);
        EXPECT_FALSE(drop->IsActiveSelf()) << "until it pours";
        EXPECT_EQ(drop->Parent().Get(), &Part(bottle.Entity(), "sprite"));
        // From "ff0000": each pair of hex digits becomes a share of 255, so ff gives 1 and 00
        // gives 0, and the alpha that the text lacks is 1.
        EXPECT_EQ(drop->GetComponent<SpriteRenderer>()->color, Color(1, 0, 0, 1));
    }
}

TEST_F(CaseSetUpTest, AFormWithContentsIsMadeHiddenWithItsContentsOnItsSurface) {
    Unit& wrapped = Place(kWrappedHamper, {1, 0, 0});
    functions->InstanGame(false);
    // In "1410&1411" the first id is the form and the second what lies in it.
    ASSERT_EQ(UnitsOf(kHamper).size(), 1u);
    ASSERT_EQ(UnitsOf(kApple).size(), 1u);
    Unit& hamper = *UnitsOf(kHamper).front();
    Unit& apple = *UnitsOf(kApple).front();
    EXPECT_EQ(wrapped.GetComponent<FunctionCompent>()->ChangeGame.Get(), &hamper.Entity());
    EXPECT_FALSE(hamper.Entity().IsActiveSelf());
    EXPECT_TRUE(Near(hamper.Position(), wrapped.Position()));
    EXPECT_THAT(SurfaceOf(hamper).GetAll(), testing::Contains(Ref(apple)));
    // At the depth that the surface lays things, where a restored room's surface lays it again.
    EXPECT_TRUE(Near(apple.LocalPosition(), Vec3(0.16f, 0.12f, -1)));
}

TEST_F(CaseSetUpTest, AMoneySlotNamesTheRoomsCashMachineByItsLiveIdAndKeepsTheTemplateWhenThereIsNone) {
    Unit& lonelySlot = Place(kMoneySlot);
    functions->InstanGame(false);
    EXPECT_EQ(lonelySlot.GetComponent<FunctionCompent>()->AllCase.at(1).CaseType, "0&1419") << "no machine in the room";

    // The machine has to be in the room before set-up runs, since the template id 1419 is
    // exchanged for the Id of a live unit; the 0 before the ampersand is kept.
    Unit& machine = Place(kCashMachine);
    Unit& slot = Place(kMoneySlot);
    functions->InstanGame(true);
    EXPECT_EQ(slot.GetComponent<FunctionCompent>()->AllCase.at(1).CaseType, "0&" + std::to_string(machine.Id));
    EXPECT_EQ(slot.GetComponent<FunctionCompent>()->AllCase.at(0).CaseType, "1418") << "its picture stays";
}

TEST_F(CaseSetUpTest, BeddingUsesTheRoomsQuiltWhenThereIsOneAndTurnsIt) {
    for (const bool roomHasQuilt : {false, true}) {
        SCOPED_TRACE(roomHasQuilt);
        // The quilt made in the first pass is still in the room as well, so the count is taken
        // after this line and compared with what set-up leaves.
        if (roomHasQuilt) Place(kQuilt, {4, 0, 0});
        const std::size_t quilts = UnitsOf(kQuilt).size();
        Unit& bedroll = Place(kBedroll);
        functions->InstanGame(bedroll);
        const std::vector<Ref<Unit>> after = UnitsOf(kQuilt);
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.size(), roomHasQuilt ? quilts : quilts + 1);
        const Unit& quilt = roomHasQuilt ? *manager->GetUnitByAsset(kQuilt) : *after.back();
        // The 90 of "1413&90" is an angle in degrees about the z axis, given to a found quilt as
        // well as to a made one.
        EXPECT_NEAR(quilt.Entity().LocalEulerAngles().z, 90, 0.01f);
        // Only a quilt that set-up made is linked to the bedroll; one found in the room is turned
        // but not tied to it.
        EXPECT_EQ(bedroll.GetComponent<FunctionCompent>()->ChangeGame.Get(), roomHasQuilt ? nullptr : &quilt.Entity());
    }
}

TEST_F(CaseSetUpTest, ALampSetUpLitShowsItsPicturesAndIsBusy) {
    Unit& lamp = Place(kLitLamp);
    functions->InstanGame(lamp);
    EXPECT_TRUE(lamp.GetComponent<FunctionCompent>()->IsPlayingOwn());
    for (const Ref<Object>& part : lamp.GetComponent<FunctionSprite>()->AllChildGame) EXPECT_TRUE(part->IsActiveSelf());
}

TEST_F(CaseSetUpTest, EachSofaFoldsOutTheRoomsOneSofaBedShownAsItWasLeft) {
    Unit& first = Place(kSofa);
    functions->InstanGame(first);
    ASSERT_EQ(UnitsOf(kSofaBed).size(), 1u);
    Object& bed = UnitsOf(kSofaBed).front()->Entity();
    EXPECT_EQ(first.GetComponent<FunctionCompent>()->ChildGame.Get(), &bed);
    EXPECT_EQ(bed.Parent().Get(), &first.Entity());
    EXPECT_FALSE(bed.IsActiveSelf());
    EXPECT_FALSE(first.GetComponent<FunctionCompent>()->IsPlayingOwn());

    // Stands for a bed left folded out. The second sofa must take over the same bed without hiding
    // it, and its own busy flag follows from the bed being shown.
    bed.SetActive(true);
    Unit& second = Place(kSofa, {3, 0, 0});
    functions->InstanGame(second);
    EXPECT_EQ(UnitsOf(kSofaBed).size(), 1u);
    EXPECT_EQ(second.GetComponent<FunctionCompent>()->ChildGame.Get(), &bed);
    EXPECT_TRUE(bed.IsActiveSelf());
    EXPECT_TRUE(second.GetComponent<FunctionCompent>()->IsPlayingOwn()) << "folded out";
}

TEST_F(CaseSetUpTest, AUnitMadeDuringPlayKeepsTheStateItHasAndIsSetUpOnce) {
    Unit& fire = Place(kCampfire);
    functions->InstanGame(fire);
    const Ref<FunctionCompent> state = fire.GetComponent<FunctionCompent>();
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->IsPlayingOwn()) << "set up burning";
    // A mark on the state: the pointer below proves that the component is the same one, the mark
    // that its contents were not reset either.
    state->IsSaveChange = true;
    functions->InstanGame(fire);
    EXPECT_TRUE(state->IsSaveChange);
    EXPECT_EQ(fire.GetComponent<FunctionCompent>().Get(), state.Get());
}

TEST_F(CaseSetUpTest, MusicNamesAreLoadedOnceEachAndReturnedInTheirOrder) {
    const std::vector<Ref<AudioClip>> clips = FunctionRule::GetMusic("knock&bell&knock");
    // Names are split at the ampersand, and a repeated one keeps its place in the list, so "knock"
    // fills entries 0 and 2 with one and the same clip.
    EXPECT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].Get(), clips[2].Get());
    EXPECT_TRUE(FunctionRule::Inst().MusicClip.contains("bell"));
}

}  // namespace
}  // namespace rt
