/*
 * Plays cases that a unit performs on itself and that bring new units into the scene: paying out
 * notes, printing photos, breaking into sweets and splitting in two. The fixture builds a template
 * for each asset id and then calls Start with one row for each unit under test, giving its case
 * and parameter. A test places such a unit, fires its case through Play with a trigger type, and
 * judges the outcome by the units found under the product's id, their positions and pictures, the
 * effects playing and the log.
 */
#include <gmock/gmock.h>

#include <set>

#include "OwnCaseTest.h"

namespace rt {
namespace {

constexpr std::int64_t kCashMachine = 1300;
constexpr std::int64_t kBanknote = 1217;
constexpr std::int64_t kCamera = 1301;
constexpr std::int64_t kPhoto = 3290;
constexpr std::int64_t kPinata = 1302;  ///< Breaks into sweets.
constexpr std::int64_t kEmptyPinata = 1303;
constexpr std::int64_t kSweet = 1304;
constexpr std::int64_t kSandwich = 1305;  ///< Splits into bread and cheese.
constexpr std::int64_t kBread = 1306, kCheese = 1307;

constexpr int kMoneyPictures = 6;

class OwnSpawningTest : public OwnCaseTest {
protected:
    OwnSpawningTest() {
        Object& machine = Template(kCashMachine);
        FunctionSprite& sprites = Presentation(machine, 0, {"pay"});
        // The bound is inclusive, so this makes seven pictures, "money 0" to "money 6", while the
        // machine is expected to pay six notes.
        for (int picture = 0; picture <= kMoneyPictures; ++picture) {
            sprites.AllState.push_back(CreateAsset<Sprite>("money " + std::to_string(picture)));
        }
        sprites.AllBackground = {CreateAsset<Sprite>("open"), CreateAsset<Sprite>("empty")};
        for (const char* key : {"state", "background"}) {
            Object& part = Object::Create(key, machine);
            part.AddComponent<SpriteRenderer>();
            // The part is already a child of the machine; this entry also makes it reachable by
            // its key through NamedReferences.
            machine.GetComponent<NamedReferences>()->data.push_back({key, &part});
        }
        // This offset is where the notes come out: a machine at {2, 0, 0} pays at {2.3, 0.5, 0},
        // as the test expects.
        machine.Find("background")->SetLocalPosition({0.3f, 0.5f, 0});
        for (const std::int64_t id :
             {kBanknote, kCamera, kPhoto, kPinata, kEmptyPinata, kSweet, kSandwich, kBread, kCheese}) {
            Template(id);
        }
        // Photos appear at this part, so a camera at {-1, 0, 0} prints at {-1, 0.3, 0}.
        Part(TemplateOf(kCamera), "sprite").SetLocalPosition({0, 0.3f, 0});
        // In the third field "1304&3" means three units of asset 1304, and "1306&1307" names the
        // two halves of the sandwich.
        Start({Row(kCashMachine, "1006", "0", "0"), Row(kBanknote, "1023", "0", "0"), Row(kCamera, "1022", "0", "0"),
               Row(kPinata, "1036", "1304&3", "0"), Row(kEmptyPinata, "1036", "1304&0", "0"),
               Row(kSandwich, "1087", "1306&1307", "0")});
    }

    /// Whether the unit will drop onto what lies below: it has been let go of where it stands.
    static bool IsDropping(const Unit& unit) {
        return Part(unit.Entity(), "drag").GetComponent<ObjectStateComponent>()->Nowstate() == InputState::kDragEnd;
    }
};

TEST_F(OwnSpawningTest, ACashMachinePaysOutANoteATapAtMostEveryFifthOfASecondUntilItIsEmpty) {
    FunctionCompent& machine = PlaceWithCases(kCashMachine, {2, 0, 0});
    Play(machine, Case::kCashMachine, TriggerType::kUp);
    Play(machine, Case::kCashMachine, TriggerType::kUp);
    ASSERT_EQ(UnitsOf(kBanknote).size(), 1u) << "a second tap at once is refused";
    Unit& note = *UnitsOf(kBanknote)[0];
    EXPECT_TRUE(Near(note.Position(), {2.3f, 0.5f, 0})) << "from the slot";
    RunFrames(1);
    EXPECT_TRUE(IsDropping(note));
    const Ref<FunctionCompent> noteState = note.GetComponent<FunctionCompent>();
    ASSERT_TRUE(noteState) << "the note has its own cases";
    EXPECT_TRUE(noteState->HadCase(Case::kSparkle));
    EXPECT_TRUE(machine.GetComponent<FunctionSprite>()->Effect->IsActiveSelf());
    // Only one note came out, yet the line is there twice, so the refused tap also gets as far as
    // writing it.
    EXPECT_EQ(CountLogged(log::Level::kDebug, "6=====>"), 2);

    // Seven more taps, each 0.25 seconds after the last and so past the fifth of a second. With
    // one note already out, the first five bring the total to six and the last two must find the
    // machine empty.
    for (int tap = 1; tap < kMoneyPictures + 2; ++tap) {
        RunSeconds(0.25f);
        Play(machine, Case::kCashMachine, TriggerType::kUp);
    }
    EXPECT_EQ(UnitsOf(kBanknote).size(), 6u) << "six notes, then it is empty";
    EXPECT_EQ(Part(machine.Entity(), "background").GetComponent<SpriteRenderer>()->sprite->Name(), "empty");
}

TEST_F(OwnSpawningTest, AnInstantCameraFlashesAndPrintsAPhotoWithAPictureOfItsOwnEachTime) {
    FunctionCompent& camera = PlaceWithCases(kCamera, {-1, 0, 0});
    std::set<std::string> pictures;
    for (int shot = 0; shot < 12; ++shot) {
        Play(camera, Case::kInstantCamera, TriggerType::kUp);
        // The newest photo is taken to be the last one that UnitsOf returns.
        const Unit& photo = *UnitsOf(kPhoto).back();
        EXPECT_TRUE(Near(photo.Position(), {-1, 0.3f, 0}));
        pictures.insert(Part(photo.Entity(), "sprite").GetComponent<SpriteRenderer>()->sprite->Name());
    }
    EXPECT_EQ(UnitsOf(kPhoto).size(), 12u);
    // Each of the five pictures has to turn up within the twelve shots and no other name may, so a
    // choice that favours some pictures too strongly fails here.
    EXPECT_EQ(pictures,
              (std::set<std::string>{"拍立得照片1", "拍立得照片2", "拍立得照片3", "拍立得照片4", "拍立得照片5"}));
    ASSERT_FALSE(Playing("1016").empty());
    EXPECT_TRUE(Near(Playing("1016")[0]->LocalScale(), {0.2f, 0.2f, 0.5f}));
}

TEST_F(OwnSpawningTest, APinataBreaksIntoItsCountOfSweetsAndNoneWhenItsCountIsNought) {
    const struct {
        std::int64_t id;
        // A running total over the whole table, since sweets from earlier rows stay in the scene:
        // the first row brings three and the second adds none, so both expect 3.
        std::size_t sweetsSoFar;
    } pinatas[] = {{kPinata, 3}, {kEmptyPinata, 3}};
    for (const auto& [id, sweets] : pinatas) {
        FunctionCompent& pinata = PlaceWithCases(id, {1, 0, 0});
        Play(pinata, Case::kBreakIntoUnits, TriggerType::kUp);
        EXPECT_TRUE(UnitsOf(id).empty()) << id;
        EXPECT_EQ(UnitsOf(kSweet).size(), sweets) << id;
    }
    // The sweets scatter about 0.1 to either side of the pinata, which stood at x = 1; the upper
    // limit leaves a little room for rounding.
    for (const Ref<Unit>& sweet : UnitsOf(kSweet)) {
        EXPECT_GE(sweet->Position().x, 0.9f);
        EXPECT_LE(sweet->Position().x, 1.11f);
    }
}

TEST_F(OwnSpawningTest, ATappedSandwichSplitsIntoItsTwoHalvesWithASparkle) {
    FunctionCompent& sandwich = PlaceWithCases(kSandwich, {1, 0, 0});
    Play(sandwich, Case::kSplitInTwo, TriggerType::kDragEnd);
    EXPECT_TRUE(UnitsOf(kBread).empty()) << "only when tapped";
    Play(sandwich, Case::kSplitInTwo, TriggerType::kUp);
    ASSERT_EQ(UnitsOf(kBread).size(), 1u);
    ASSERT_EQ(UnitsOf(kCheese).size(), 1u);
    // The halves part by 0.1 to either side of the sandwich at x = 1.
    EXPECT_TRUE(Near(UnitsOf(kBread)[0]->Position(), {0.9f, 0, 0}));
    EXPECT_TRUE(Near(UnitsOf(kCheese)[0]->Position(), {1.1f, 0, 0}));
    // The sandwich is judged by being switched off, whereas the pinata above is judged by no unit
    // of its id being left.
    EXPECT_FALSE(sandwich.Entity().IsActiveSelf());
    EXPECT_EQ(Playing("1002").size(), 1u);
}

}  // namespace
}  // namespace rt
