#include <gmock/gmock.h>

#include "OwnCaseTest.h"

namespace rt {
namespace {

using fixture::Clip;

constexpr std::int64_t kShellBox = 1300;  ///< Shows three pictures in turn.
constexpr std::int64_t kLamp = 1301;      ///< Switches its child pictures on and off.
constexpr std::int64_t kCrate = 1302;     ///< Turns into its open form; it carries things.
constexpr std::int64_t kOpenCrate = 1303;
constexpr std::int64_t kBedroll = 1304;  ///< Unrolls into its bed.
constexpr std::int64_t kBed = 1305;
constexpr int kBedSound = 1;  ///< The case under which the bed keeps the sound it makes as it comes.

class OwnFormsTest : public OwnCaseTest {
protected:
    OwnFormsTest() {
        Presentation(Template(kShellBox), 2);
        Presentation(Template(kLamp), 2);
        Template(kCrate);
        AddSurface(Template(kOpenCrate), "inside", {{-0.5f, 0}, {0.5f, 0.5f}});
        AddSurface(Template(kBedroll), "top", {{-0.5f, 0}, {0.5f, 0.5f}});
        Template(kBed);
        Start({Row(kShellBox, "1029", "shell&star&moon", "0"), Row(kLamp, "1055", "0", "0"),
               Row(kCrate, "1035,1039,1053", "0,0,0", "0,0,0"), Row(kOpenCrate, "1001", "0", "0"),
               Row(kBedroll, "1100,1102", "0,0", "0,0"), Row(kBed, "1001", "0", "0")});
    }

    /// The unit of `formId`, made the alternative form of `owner` and hidden, as case set-up leaves it.
    FunctionCompent& FormOf(FunctionCompent& owner, std::int64_t formId) {
        FunctionCompent& form = PlaceWithCases(formId, owner.Entity().Position() + Vec3(3, 0, 0));
        owner.SetChangeGame(form.Entity(), false);
        return form;
    }

    static bool IsPlaying(const FunctionCompent& unit) {
        const Ref<AudioSource> source = unit.GetComponent<AudioSource>();
        return source && source->IsPlaying();
    }
};

TEST_F(OwnFormsTest, APictureCycleShowsEachPictureWithASoundThenNoneThenStartsAgain) {
    FunctionCompent& box = PlaceWithCases(kShellBox);
    box.SetMusic(Case::kPictureCycle, {Clip(0.1f)});
    const Object& child = *box.GetComponent<FunctionSprite>()->AllChildGame[1];
    for (const std::string expected : {"shell", "star", "moon", "", "shell"}) {
        RunSeconds(0.2f);
        Play(box, Case::kPictureCycle, TriggerType::kUp);
        EXPECT_EQ(child.IsActiveSelf(), !expected.empty()) << expected;
        EXPECT_EQ(IsPlaying(box), !expected.empty()) << "a sound with each picture only";
        if (!expected.empty()) {
            EXPECT_EQ(child.GetComponent<SpriteRenderer>()->sprite->Name(), expected);
        }
    }
}

TEST_F(OwnFormsTest, ASpriteToggleSwitchesItsPicturesWithItsBusyFlag) {
    FunctionCompent& lamp = PlaceWithCases(kLamp);
    const Object& bulb = *lamp.GetComponent<FunctionSprite>()->AllChildGame[0];
    Play(lamp, Case::kSpriteToggle, TriggerType::kUp);
    EXPECT_TRUE(bulb.IsActiveSelf());
    EXPECT_TRUE(lamp.IsPlayingOwn());
    Play(lamp, Case::kSpriteToggle, TriggerType::kDrag);
    EXPECT_FALSE(bulb.IsActiveSelf());
    EXPECT_FALSE(lamp.IsPlayingOwn());
    EXPECT_EQ(CountLogged(log::Level::kDebug, lamp.Entity().Name() + "    True"), 1);
}

TEST_F(OwnFormsTest, AFormCaseSwapsInTheOtherFormAndTakesItAwayAtTheNextTap) {
    for (const int number : {Case::kFormWithContents, Case::kSwapForm, Case::kOtherSwapForm}) {
        FunctionCompent& crate = PlaceWithCases(kCrate, {1, 0, 0});
        FunctionCompent& open = FormOf(crate, kOpenCrate);
        Play(crate, number, TriggerType::kDrag);
        EXPECT_TRUE(open.Entity().IsActiveSelf()) << number;
        EXPECT_FALSE(crate.Entity().IsActiveSelf());
        EXPECT_TRUE(Near(open.Entity().Position(), {1, 0, 0}));
        Play(crate, number, TriggerType::kUp);
        EXPECT_FALSE(open.Entity().IsActiveSelf()) << "the other form goes again";
    }
}

TEST_F(OwnFormsTest, AFormWithContentsBringsWhatItsSurfacesCarryIntoView) {
    FunctionCompent& crate = PlaceWithCases(kCrate);
    FunctionCompent& open = FormOf(crate, kOpenCrate);
    open.Entity().SetActive(true);
    Unit& toy = Place(fixture::kCup);
    SurfaceOf(*open.GetComponent<Unit>()).Add(toy);
    toy.Entity().SetActive(false);
    open.Entity().SetActive(false);
    Play(crate, Case::kFormWithContents, TriggerType::kUp);
    EXPECT_TRUE(toy.Entity().IsActiveInHierarchy());
}

TEST_F(OwnFormsTest, ABeddingUnrollsOnlyWhenTappedAndItsEmptyKindOnlyWhenNothingLiesOnIt) {
    for (const int number : {Case::kBedding, Case::kBeddingWhenEmpty}) {
        FunctionCompent& bedroll = PlaceWithCases(kBedroll, {1, 0, 0});
        FunctionCompent& bed = FormOf(bedroll, kBed);
        bed.SetMusic(kBedSound, {Clip(1)});
        Play(bedroll, number, TriggerType::kDragEnd);
        EXPECT_FALSE(bed.Entity().IsActiveSelf()) << number;
        Play(bedroll, number, TriggerType::kUp);
        EXPECT_TRUE(bed.Entity().IsActiveSelf()) << number;
        EXPECT_TRUE(IsPlaying(bed)) << "the bed's own sound";
        EXPECT_EQ(Playing("1054").size(), 1u);
        Play(bedroll, number, TriggerType::kUp);
        RunSeconds(1.1f);
    }
    FunctionCompent& bedroll = PlaceWithCases(kBedroll);
    FunctionCompent& bed = FormOf(bedroll, kBed);
    SurfaceOf(*bedroll.GetComponent<Unit>()).Add(Place(fixture::kCup));
    Play(bedroll, Case::kBeddingWhenEmpty, TriggerType::kUp);
    EXPECT_FALSE(bed.Entity().IsActiveSelf()) << "something lies on it";
    Play(bedroll, Case::kBedding, TriggerType::kUp);
    EXPECT_TRUE(bed.Entity().IsActiveSelf());
}

}  // namespace
}  // namespace rt
