/*
 * Checks the text form of saved rooms: a unit or a character is one JSON object on one line,
 * written by ToLine and read by Parse, and SceneHelper::SaveData puts such lines into the files of
 * the save folder. The line tests work on strings alone, while the save test needs the engine
 * fixture because it writes and reads files. The last test covers which room names may become file
 * names.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/os/Files.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/SceneData.h"
#include "framework/rooms/SceneHelper.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

using Morvel::SceneData;
using Morvel::SceneHelper;

// Parse has three outcomes, which a caller must tell apart: a value, an empty result for blank
// text or "null", and an exception for damaged text.
TEST(RoomLineTest, WhatALineLeavesOutReadsAsNothing) {
    const SceneData bare = *SceneData::Parse(
        R"({"assetID": 1200, "instanceID": -48210, "AllPlat": [null, {"plat": null}, {"plat": "7"}]})");
    EXPECT_EQ(bare.assetID, 1200);
    EXPECT_EQ(bare.instanceID, "-48210") << "the editor writes some ids as numbers";
    EXPECT_FALSE(bare.parentPlatInstanceID || bare.changeGameID || bare.targetGameID || bare.isActive || bare.isDrag);
    // A scale that is left out reads as 0 and not as 1, so a row without one describes a unit of
    // no size.
    EXPECT_TRUE(Near(bare.scale.ToVector(), {0, 0, 0}));
    ASSERT_TRUE(bare.AllPlat);
    // Null entries keep their place in the list, so the surface "7" stays at index 2.
    EXPECT_THAT(*bare.AllPlat, testing::SizeIs(3));
    EXPECT_FALSE((*bare.AllPlat)[0].plat || (*bare.AllPlat)[1].plat);
    EXPECT_EQ((*bare.AllPlat)[2].plat, "7");

    for (const char* nothing : {"", "  ", "null"}) EXPECT_FALSE(SceneData::Parse(nothing)) << '"' << nothing << '"';
    // In turn: an object cut short, a list instead of an object, text for a number, and a number
    // for a bool.
    for (const char* damaged : {R"({"assetID": 12)", "[1200]", R"({"assetID": "cup"})", R"({"isDrag": 1})"}) {
        EXPECT_ANY_THROW(SceneData::Parse(damaged)) << damaged;
    }
}

TEST(RoomLineTest, ALineReadsBackAsItWasWrittenWithEveryKey) {
    SceneData line;
    line.assetID = 1300;
    line.instanceID = "12";
    line.parentPlatInstanceID = "9";
    line.isDrag = true;
    line.position = {0.1f, -1.75f, 0};
    line.rotation = {0, 0, 350};
    line.scale = {-1, 1, 1};
    line.AllPlat = {{"13"}, {"14"}};
    const std::string text = line.ToLine();
    // 0.1f widened to double would print as 0.10000000149; the writer keeps the short form.
    EXPECT_THAT(text, testing::HasSubstr(R"("position":{"x":0.1,"y":-1.75,"z":0.0})"));
    const Json keys = Json::parse(text);
    // Unset ids are written as null and not left out. The lookup depends on that, because [] on a
    // const Json must not be given a key that is absent.
    for (const char* key : {"parentInstanceID", "changeGameID"}) EXPECT_TRUE(keys[key].is_null()) << key;
    EXPECT_EQ(keys.size(), 13u) << "what a box wraps is written only for a box, a music box's tune only for that";

    const SceneData read = *SceneData::Parse(text);
    // Comparing the two texts covers every written key at once.
    EXPECT_EQ(read.ToLine(), text);
    EXPECT_EQ(read.position.x, 0.1f);

    line.targetGameID = "15";
    EXPECT_EQ(SceneData::Parse(line.ToLine())->targetGameID, "15");
    line.musicState = 2;
    EXPECT_EQ(SceneData::Parse(line.ToLine())->musicState, 2);
}

TEST(RoomLineTest, ACharacterLineKeepsItsKeysInOrder) {
    PlayerItem character;
    character.HumanAssetID = 100003;
    character.HeadgearID = -1;
    character.HairColor = {0.5f, 0.25f, 0, 1};
    const std::string text = character.ToLine();
    // Compared as one string, so that the key order, the "0.0" form and the defaults are all
    // fixed.
    EXPECT_EQ(text, R"({"HumanAssetID":100003,"DressID":0,"HeadgearID":-1,"FaceMaskID":0,"BlinderID":0,"HairID":0,)"
                    R"("Nowstate":-1,"Scene":"","HairColor":{"r":0.5,"g":0.25,"b":0.0,"a":1.0}})");
    EXPECT_EQ(PlayerItem::Parse(text)->ToLine(), text);
    EXPECT_EQ(PlayerItem::Parse(R"({"HumanAssetID": 100001})")->Nowstate, PlayerItem::kUnusedState);
}

using SaveFolderTest = EngineTest;

// The old file holds a character who is elsewhere, a damaged line, and an outdated line for the
// character who is live now.
TEST_F(SaveFolderTest, TheCharacterFileKeepsThoseWhoWereNotLiveAfterTheOthers) {
    const std::string humanData = SceneHelper::GetDataPath(SceneHelper::kHumanDataKey);
    const std::string away = R"({"HumanAssetID":100000,"Scene":"restaurant"})";
    const std::string stale = R"({"HumanAssetID":100001,"Scene":"home"})";
    const std::string damaged = R"({"HumanAssetID":1000)";
    files::Replace(humanData, away + '\n' + damaged + '\n' + stale + '\n');

    PlayerItem here;
    here.HumanAssetID = 100001;
    here.Scene = "garden";
    const std::string roomPath = SceneHelper::SaveData("garden", "room\n", {here}, "drawer\n", "held\n");
    EXPECT_EQ(roomPath, SaveFolder() + "/garden.txt");
    // Lines are matched by HumanAssetID and not by Scene: 100001 moved from "home" to "garden",
    // and its old line gives way to the new one.
    EXPECT_THAT(files::ReadLines(humanData), testing::ElementsAre(here.ToLine(), away));
    // One damaged line is enough for the whole old file to be copied aside before it is written
    // over.
    EXPECT_EQ(files::Read(SaveFolder() + "/humanData.damaged.txt"), away + '\n' + damaged + '\n' + stale + '\n');
    EXPECT_EQ(files::Read(roomPath), "room\n");
    EXPECT_EQ(files::Read(SceneHelper::GetDataPath(SceneHelper::kDrawerKey)), "drawer\n");
    EXPECT_EQ(files::Read(SceneHelper::GetDataPath(SceneHelper::kPlayerDataKey)), "held\n");
    EXPECT_TRUE(SceneHelper::HadGame("garden"));
    // A character line that names "home" does not make it a room with a saved game.
    EXPECT_FALSE(SceneHelper::HadGame("home"));
}

TEST(RoomNameTest, ARoomMayNotWriteOverASharedFileOrLeaveTheFolder) {
    for (const char* unfit : {"humanData", "playerData", "addPlayerViewData", "../home", "a/b", "a\\b", "", ".."}) {
        EXPECT_TRUE(SceneHelper::IsUnfitRoomName(unfit)) << unfit;
    }
    for (const char* fit : {"home", "restaurant", "ski", "home.2"}) EXPECT_FALSE(SceneHelper::IsUnfitRoomName(fit));
}

}  // namespace
}  // namespace rt
