/*
 * Loads small dress tables and checks which row or picture an id leads to, which picture keys stop
 * the set-up, and what a standing character shows. The character tests read the pictures back by
 * part name after a pose or a change of outfit. The table has to be loaded before a character
 * stands, since a starting outfit that it lacks is reported then.
 */
#include <gmock/gmock.h>

#include "DressTest.h"

namespace rt {
namespace {

using namespace dress;

TEST_F(DressTest, TheTableFindsARowByAnyOfItsIdsTheFirstRowKeepingASharedOne) {
    // The second row's body picture has the first row's hanging garment's id.
    LoadDressTable({Row(1000, 5100, 5200, 100), Row(1001, 5101, 5201, 5100), Row(1002, 0, 5202, 102)},
                   {{"100", "top"}, {"5100", "odd top"}});
    // 5100 is in two rows, as the second value of 1000 and the last of 1001, and has to lead to
    // 1000; the other five ids occur once.
    for (const auto& [id, row] : std::vector<std::pair<int, std::int64_t>>{
             {5100, 1000}, {5201, 1001}, {5101, 1001}, {5202, 1002}, {100, 1000}, {102, 1002}}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(dressTable->IsDress(id));
        EXPECT_EQ(dressTable->IdToConfig(id)->Id, row);
    }
    // The third row holds 0 in place of an id, so 0 must not have been entered as a key.
    EXPECT_FALSE(dressTable->IsDress(0)) << "no id of nothing";
    EXPECT_EQ((*dressTable)[2].Id, 1002);

    // A picture of the table; a unit's picture for an id it lacks above 999; none for one below.
    EXPECT_EQ(dressTable->GetSprite(100)->Name(), "top");
    EXPECT_EQ(dressTable->GetSprite(kHat)->Name(), "thing-6001");
    EXPECT_TRUE(dressTable->SpriteDict.contains(kHat)) << "kept for the next time";
    EXPECT_FALSE(dressTable->GetSprite(999));
    // 7777 is above the limit of 999 but no unit has it, so the call fails with a message where
    // 999 gave an empty result.
    EXPECT_THAT(FailureOf([&] { dressTable->GetSprite(7777); }), testing::HasSubstr("Failed to create a unit 7777"));
}

/// A key of the pictures' table, beside the picture "100", and how the set-up fails on it.
struct BadKey {
    // The name becomes the test's suffix, so it has to be unique and made of letters, digits or
    // underscores; failure need only be a part of the message.
    std::string name, key, failure;
};

class BadKeyTest : public DressTest, public testing::WithParamInterface<BadKey> {};

TEST_P(BadKeyTest, StopsTheSetUp) {
    EXPECT_THAT(FailureOf([&] {
                    LoadDressTable(Outfits(), {{"100", "top"}, {GetParam().key, "other"}});
                }),
                testing::HasSubstr(GetParam().failure));
}

// 7a begins with a digit, so reading a number up to the first other character would let it
// through; 100 repeats the key that the test lists first.
INSTANTIATE_TEST_SUITE_P(Pictures, BadKeyTest,
                         testing::Values(BadKey{"NoNumber", "7a", "the key \"7a\" is no picture id"},
                                         BadKey{"Repeated", "100", "the picture 100 is listed twice"}),
                         [](const testing::TestParamInfo<BadKey>& info) { return info.param.name; });

class OutfitTest : public DressTest {
protected:
    OutfitTest() { LoadDressTable(); }

    static std::string Shows(Unit& character, std::string_view key) { return ShownBy(character, key); }
    static std::string Legs(Unit& character) {
        return Shows(character, "_leftFoot") + "|" + Shows(character, "_rightFoot");
    }
    static std::string Sleeves(Unit& character) {
        return Shows(character, "_leftHand") + "|" + Shows(character, "_rightHand");
    }
};

TEST_F(OutfitTest, ACharacterWearsItsOutfitWhoseSleevesAndLegsFollowItsPoses) {
    Unit& child = Stand(cast::kChild, 2);
    EXPECT_EQ(ClothesOf(child).dressIndex, 1);
    EXPECT_EQ(Shows(child, "_body"), "top-1");

    Unit& adult = Stand(cast::kAdult, -2);
    PlayerComponent& player = PlayerOf(adult);
    ReplacementClothingComponent& clothes = ClothesOf(adult);
    EXPECT_EQ(clothes.dressIndex, 0);
    EXPECT_EQ(Shows(adult, "_body"), "top-0");
    EXPECT_EQ(Sleeves(adult), "sleeve-0|sleeve-0");
    EXPECT_EQ(Legs(adult), "leg-0|leg-0");

    player.SetSit();
    EXPECT_EQ(Legs(adult), "seated leg-0|seated leg-0");
    player.SetDrag(Hand::kLeft);
    EXPECT_EQ(Sleeves(adult), "curved sleeve-0|sleeve-0");

    // A new outfit keeps the shapes of the old one.
    const DressConfig& third = (*dressTable)[2];
    // Changed while the adult is seated and dragging, so the checks below would show a pose that
    // was lost: the seated leg with index 2 gives "seated leg-2".
    clothes.UpdateTo(third.Id, dressTable->GetTextures(third));
    EXPECT_EQ(clothes.dressIndex, 2);
    EXPECT_EQ(Shows(adult, "_body"), "top-2");
    EXPECT_EQ(Legs(adult), "seated leg-2|seated leg-2");
    EXPECT_EQ(Sleeves(adult), "curved sleeve-2|sleeve-2");

    player.OverDrag(Hand::kLeft);
    player.Reste();
    EXPECT_EQ(Sleeves(adult), "sleeve-2|sleeve-2");
    EXPECT_EQ(Legs(adult), "leg-2|leg-2");

    // Something held over a hand curls its sleeve until the undo.
    Callback<> undo;
    // The call fills undo, so it can be run only afterwards.
    player.SetDragAction(BodyPart::kRightHand, undo);
    EXPECT_EQ(Sleeves(adult), "sleeve-2|curved sleeve-2");
    undo();
    EXPECT_EQ(Sleeves(adult), "sleeve-2|sleeve-2");
    clothes.ChangeRightHandCurve(2);
    EXPECT_FALSE(clothes.rightHandCurve) << "only 0 and 1 mean a shape";
}

TEST_F(OutfitTest, ACharacterWhoseOutfitTheTableLacksKeepsItsOwnLook) {
    Object& unitTemplate = MakeCharacter(100009, RigPicture::kAdultBody, RigPicture::kRoundEyes);
    PartOf(unitTemplate, "_body").GetComponent<IndexComponent>()->index = dress::kOutfits;
    UnitsAll::Inst->AllGame.emplace(100009, unitTemplate);
    Unit& stranger = Stand(100009, 0);
    EXPECT_EQ(CountLogged(log::Level::kError, "starts in outfit 4, which the dress table lacks"), 1);
    EXPECT_EQ(Shows(stranger, "_body"), "own top");
    // Sitting would change the leg pictures, but without a row there are none to change to, so the
    // leg stays as it was.
    PlayerOf(stranger).SetSit();
    EXPECT_EQ(Shows(stranger, "_leftFoot"), "own leg") << "nothing vanishes";
}

}  // namespace
}  // namespace rt
