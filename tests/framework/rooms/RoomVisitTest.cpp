/*
 * Plays visits to a room from end to end: the tests enter, change something, leave, and compare
 * both the scene and the save files with what they expect. Changes are mostly made on the units
 * directly, in the state that a drag, a drop or a case would leave behind. After RestartEngine and
 * StartGame, only the files carry anything over, so what is found then must have come from them.
 * Saved rows are looked up by index, which works because lines follow the order of the objects in
 * the room, with what lies on a surface right after its owner.
 */
#include <gmock/gmock.h>

#include "engine/input/Feed.h"
#include "engine/os/FileSystem.h"
#include "engine/os/Files.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "framework/core/SaveFolder.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/EditorForPlat.h"
#include "framework/rooms/JumpSceneComponent.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/RoomTest.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/UnLoadScene.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/ui/QuitRoomComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/helpers/ActionCase.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectLayDownComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateRealComponent.h"
#include "interaction/touch/TouchEvent.h"
#include "support/FailingDisk.h"

namespace rt {
namespace {

class RoomVisitTest : public RoomTest {
protected:
    static Object& Room() { return GameObjectRoot::RootScene(); }
    // Child 0 is a piece of furniture's only surface, and a character's left palm.
    static Ref<Object> TopOf(std::int64_t assetId) { return UnitOf(assetId).Entity().Find("Platform")->Child(0); }
    static PlatformComponent& SurfaceOf(std::int64_t assetId) {
        return *TopOf(assetId)->GetComponent<PlatformComponent>();
    }
    /// Where a unit stands in the room, wherever the room has been panned to.
    static Vec3 InRoom(std::int64_t assetId) { return Room().InverseTransformPoint(UnitOf(assetId).Position()); }

    /// As a drop on the floor leaves it.
    static void PutOnTheFloor(std::int64_t assetId, Vec3 inRoom) {
        Object& unit = UnitOf(assetId).Entity();
        // The parent comes first, because the local position counts from it. No surface is told of
        // the move, so a test that cares about a surface's list calls Remove itself.
        unit.SetParent(Room());
        unit.SetLocalPosition(inRoom);
    }

    /// The lines of the four save files, in one string each.
    static std::vector<std::string> AllSaved() {
        std::vector<std::string> all;
        for (const char* key : {"home", "humanData", "addPlayerViewData", "playerData"}) {
            const std::string path = SaveFolder() + '/' + key + ".txt";
            // The marker keeps a file that does not exist apart from one that is empty.
            all.push_back(files::Exists(path) ? files::Read(path) : "(none)");
        }
        return all;
    }

    /// The player is back where the map would be: nothing of the room is left, and nothing covers the screen.
    void ExpectOutOfTheRoom() {
        EXPECT_TRUE(UnitManager::Inst->GetAll().empty());
        EXPECT_EQ(Room().ChildCount(), 0);
        EXPECT_FALSE(SceneManager::Inst->isVisiting);
        EXPECT_FALSE(WolrdMoveComponent::Inst);
        EXPECT_FALSE(Game::Manager<UIComponent>()->Get("UIRoom"));
        EXPECT_FALSE(IsShown("UILoading"));
        EXPECT_FALSE(QuitRoomComponent::Inst->Entity().IsActiveSelf());
        // There is no map in most of these tests, so once the room's camera is gone no main camera
        // is left.
        EXPECT_FALSE(Camera::Main());
        EXPECT_TRUE(TouchEvent::Inst->IsEnabled()) << "the map takes the finger again";
    }
};

TEST_F(RoomVisitTest, TheFirstVisitIsBuiltFromTheDefinitionAndLeavingSavesIt) {
    ASSERT_TRUE(Enter("home"));
    // Nothing has been saved yet on a first visit, so each of these three is reported once and the
    // visit goes on without it.
    EXPECT_EQ(CountLogged(log::Level::kError, "could not be found"), 3) << "the drawer, characters and outfits";
    EXPECT_FALSE(IsShown("UILoading"));
    EXPECT_EQ(Camera::Main(), CameraComponent::Inst->camera);
    EXPECT_EQ(CameraComponent::Inst->camera->orthographicSize, 3.75f);
    EXPECT_EQ(CameraComponent::Inst->Entity().Parent(), Ref(GameObjectPool::Parent()));
    // The sky goes furthest back, then the sun, then the walls.
    ASSERT_GE(Room().ChildCount(), 3);
    EXPECT_EQ(UnitManager::Inst->Get(Room().Child(0).EngineId())->assetId, kSky);
    EXPECT_EQ(Ref(Room().Child(1)), UnitOf(kSun).GetComponent<SunMoonComponent>()->parent) << "in its holder";
    EXPECT_EQ(UnitManager::Inst->Get(Room().Child(2).EngineId())->assetId, kWalls);
    // Half the visible width is the aspect times 3.75: with an aspect of 2 the room would stand at
    // x = -7.5.
    EXPECT_TRUE(Near(Room().Position(), {-screen::Aspect() * 3.75f, 0, 0})) << "its left end on the screen";
    EXPECT_FALSE(UnitOf(kSky).GetComponent<ObjectStateRealComponent>()) << "a tap on the sky starts nothing";
    EXPECT_TRUE(TouchEvent::Inst->IsEnabled());

    EXPECT_EQ(UnitOf(kCup).Entity().Parent(), TopOf(kTable));
    // The row said z = 0; the -1 comes from the table, which has taken the cup by the time Enter
    // returns.
    EXPECT_TRUE(Near(InRoom(kCup), {5, -1.75f, -1}));
    EXPECT_TRUE(Near(UnitOf(kMug).Entity().WorldScale(), {1, 1, 1})) << "a mirrored shelf does not mirror the mug";
    EXPECT_TRUE(UnitOf(kCup).GetComponent<ObjectLayDownComponent>());
    // Fixed set isDrag to false in the mug's row, while the cup's row kept it true.
    EXPECT_FALSE(UnitOf(kMug).GetComponent<ObjectDragRealComponent>()) << "the room does not let the mug move";

    Leave();
    ExpectOutOfTheRoom();
    const std::vector<Json> rows = WithoutIds(Saved("home"));
    std::vector<std::int64_t> ids;
    ids.reserve(rows.size());
    for (const Json& row : rows) ids.push_back(row["assetID"]);
    // Rows 2 to 5 are the table, the cup, the shelf and the mug, and the checks below and in later
    // tests use these indices.
    EXPECT_THAT(ids, testing::ElementsAre(kSky, kWalls, kTable, kCup, kShelf, kMug))
        << "the camera and sun are not saved";
    EXPECT_EQ(rows[3]["parentPlatInstanceID"], rows[2]["AllPlat"][0]["plat"]) << "the cup lies on the table";
    EXPECT_EQ(rows[5]["parentPlatInstanceID"], rows[4]["AllPlat"][0]["plat"]);
    // Saved relative to the room, not to the table under it. The whole number 5 equals 5.0 when
    // JSON numbers are compared.
    EXPECT_EQ(rows[3]["position"], Json::parse(R"({"x": 5, "y": -1.75, "z": -1})")) << "in front of its table";
    for (const char* shared : {"humanData", "addPlayerViewData", "playerData"}) {
        EXPECT_TRUE(files::Exists(SaveFolder() + '/' + shared + ".txt")) << shared;
    }
}

TEST_F(RoomVisitTest, ARoomComesBackFromItsFileAsItWasLeftAndAVisitWithoutTouchingChangesNothing) {
    ASSERT_TRUE(Enter("home"));
    // Panned so that room and world positions differ: the cup at 8 in the room is at -2 in the
    // world, and a save that mixed them up would show.
    WolrdMoveComponent::Inst->SetPos({-10, 0, 0});
    PutOnTheFloor(kCup, {8, -3, 0});
    Leave();
    const std::vector<std::string> left = Saved("home");

    RestartEngine();
    StartGame();
    ASSERT_TRUE(Enter("home"));
    EXPECT_EQ(UnitOf(kCup).Entity().Parent(), Ref(Room()));
    EXPECT_TRUE(Near(InRoom(kCup), {8, -3, 0}));
    EXPECT_EQ(UnitOf(kMug).Entity().Parent(), TopOf(kShelf));
    EXPECT_TRUE(Near(UnitOf(kMug).Entity().WorldScale(), {1, 1, 1}));
    Leave();
    EXPECT_EQ(WithoutIds(Saved("home")), WithoutIds(left));

    // Once more without a restart, so the second visit starts with whatever the first one left in
    // memory.
    ASSERT_TRUE(Enter("home"));
    Leave();
    EXPECT_EQ(WithoutIds(Saved("home")), WithoutIds(left));
}

TEST_F(RoomVisitTest, ASaveThatFailsIsLoggedLeavesTheOldFilesAndStillLeadsOut) {
    // This first visit writes the complete set of files that the failing saves below must keep or
    // replace as a whole.
    ASSERT_TRUE(Enter("home"));
    Leave();
    // The disk dies after so many changes: while the new files are written, while they are moved, or not at all.
    for (const int changes : {0, 3, 4, 5, 7, 20}) {
        const std::vector<std::string> before = AllSaved();
        ASSERT_TRUE(Enter("home"));
        // The cup's x is the number of the round, so the file itself tells which round's save it
        // holds.
        PutOnTheFloor(kCup, {float(changes), -3, 0});
        const int failures = CountLogged(log::Level::kException, "the disk has failed");
        // The failing disk is in place only while leaving; entering and the checks run on a
        // working one.
        files::SetFileSystem(std::make_shared<FailingDisk>(changes));
        Leave();
        files::SetFileSystem(std::make_shared<FileSystem>());
        ExpectOutOfTheRoom();

        // Finishes a replacement that was cut off after its new files were complete. That is why 5
        // and 7 log a failure and still end up with the new save, while 0, 3 and 4 keep the old
        // one.
        files::FinishReplacing(SaveFolder());
        const bool failed = CountLogged(log::Level::kException, "the disk has failed") > failures;
        EXPECT_EQ(failed, changes < 20) << changes;
        // Up to the moment when the new files are all there, the old ones stay.
        if (changes < 5) {
            EXPECT_EQ(AllSaved(), before) << changes;
        } else {
            // On the floor the cup is the room's last child, behind the shelf and its mug, so its
            // row is 5 and no longer 3.
            EXPECT_EQ(WithoutIds(Saved("home"))[5]["position"]["x"], changes);
        }
    }
}

TEST_F(RoomVisitTest, ADamagedLineIsSkippedAndTheFileIsKeptBeforeItIsWrittenOver) {
    ASSERT_TRUE(Enter("home"));
    Leave();
    std::vector<std::string> lines = Saved("home");
    // The later place is filled first, so that the second insertion does not shift it. The file
    // then reads: sky, null, walls, table, the line cut short, cup, shelf, mug.
    lines.insert(lines.begin() + 3, R"({"assetID": 1200, "position": {"x": )");
    lines.insert(lines.begin() + 1, "null");
    std::string damaged;
    for (const std::string& line : lines) damaged += line + '\n';
    files::Replace(SaveFolder() + "/home.txt", damaged);

    ASSERT_TRUE(Enter("home"));
    // The two bad lines take different ways: the one cut short makes Parse throw, while "null"
    // reads as nothing, so each has a message of its own.
    EXPECT_EQ(CountLogged(log::Level::kError, "a damaged room line is skipped"), 1);
    EXPECT_EQ(CountLogged(log::Level::kError, "item == null"), 1);
    // The copy is already there on entering, before leaving writes the file anew.
    EXPECT_EQ(files::Read(SaveFolder() + "/home.damaged.txt"), damaged);
    // Six whole lines and two units that no line names make 8.
    EXPECT_EQ(UnitManager::Inst->GetAll().size(), 8u) << "every whole line, the camera and the sun";
    Leave();
    // Only the six units are written back, so the bad lines are gone from the file.
    EXPECT_EQ(Saved("home").size(), 6u);
    ASSERT_TRUE(Enter("home"));
}

TEST_F(RoomVisitTest, ClosingTheGameInARoomSavesItAsLeavingDoes) {
    ASSERT_TRUE(Enter("home"));
    int callBacks = 0;
    const Ref<Object> listener = Object::Create("listener");
    UnLoadScene::Inst().CallBack.Subscribe(listener, [&] { ++callBacks; });
    // With the room at -9, the cup at 15 in the room is at 6 in the world, so the save must have
    // taken the pan into account.
    WolrdMoveComponent::Inst->SetPos({-9, 0, 0});
    PutOnTheFloor(kCup, {15, -3, 0});
    engine->Quitting();
    // Exactly one call: quitting goes through the same leaving step, and goes through it once.
    EXPECT_EQ(callBacks, 1);

    RestartEngine();
    StartGame();
    ASSERT_TRUE(Enter("home"));
    EXPECT_TRUE(Near(InRoom(kCup), {15, -3, 0}));
    Leave();
    // With the folder gone, any file written by the second quitting would bring it back and be
    // noticed.
    files::Delete(SaveFolder());
    engine->Quitting();
    EXPECT_FALSE(files::FolderExists(SaveFolder())) << "out of a room, closing saves nothing";
}

TEST_F(RoomVisitTest, WhatHangsUnderThePoolsWhenTheRoomIsLeftIsSavedWhereItIs) {
    ASSERT_TRUE(Enter("home"));
    WolrdMoveComponent::Inst->SetPos({-10, 0, 0});
    Object& cup = UnitOf(kCup).Entity();
    cup.SetParent(GameObjectPool::Parent());  // In mid-drag, or left where it was let go.
    // This is a world position, because the pools do not move with the room. With the room at -10,
    // x = 1 becomes 1 + 10 = 11 in the saved row.
    cup.SetPosition({1, 0.5f, 0});
    Leave();
    const Json row = WithoutIds(Saved("home"))[5];
    EXPECT_EQ(row["assetID"], kCup) << "in front of the rest";
    EXPECT_EQ(row["position"], Json::parse(R"({"x": 11, "y": 0.5, "z": 0})"));
    EXPECT_TRUE(row["parentPlatInstanceID"].is_null());
}

TEST_F(RoomVisitTest, ARoomThatCannotBeEnteredLeadsBackAndSavesNothing) {
    // "nowhere" is missing from the table, "humanData" and "a/b" are in it but refused for their
    // names, and "garden" is listed without a bundle. The Chinese message says that the scene
    // cannot be loaded.
    const std::pair<const char*, const char*> failures[] = {
        {"nowhere", "无法加载场景"},
        {"humanData", "无法加载场景"},
        {"a/b", "无法加载场景"},
        {"garden", "garden.vbundle"},
    };
    for (const auto& [room, why] : failures) {
        const int before = CountLogged(log::Level::kException, why);
        EXPECT_FALSE(Enter(room)) << room;
        // Exactly one more, so a failed entry is reported once and its clean-up logs no exception
        // with the same text.
        EXPECT_EQ(CountLogged(log::Level::kException, why), before + 1) << room;
        ExpectOutOfTheRoom();
        // A folder that exists but is empty also counts as nothing saved.
        EXPECT_FALSE(files::FolderExists(SaveFolder()) && !files::List(SaveFolder()).empty()) << room;
    }
    // Four failures in a row must leave nothing behind that blocks a proper entry.
    EXPECT_TRUE(Enter("home"));
}

TEST_F(RoomVisitTest, TheSurfacesTakeWhatLiesOnThemHalfASecondAfterTheRoomIsBuilt) {
    // Enter would not do here: it runs 0.6 seconds more, and by then the surfaces have taken
    // everything.
    LoadScene::Inst().Run("home");
    RunUntil([] { return static_cast<bool>(WolrdMoveComponent::Inst); }, 300);
    PlatformComponent& table = SurfaceOf(kTable);
    int heard = 0;
    // Subscribed before the half second is over, so that the one call for the cup is heard.
    table.AddCallBack.Subscribe(table.Entity(), [&](Unit&, PlatformComponent&) { ++heard; });
    EXPECT_EQ(UnitOf(kCup).Entity().Parent(), Ref(table.Entity())) << "it stands there from the start";
    EXPECT_EQ(table.Count(), 0) << "but the table has not heard of it yet";
    RunSeconds(0.5f);
    EXPECT_THAT(table.GetAll(), testing::ElementsAre(Ref(UnitOf(kCup))));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(UnitOf(kCup).Entity().LocalPosition().z, -1) << "in front of the table";
    EXPECT_THAT(SurfaceOf(kShelf).GetAll(), testing::ElementsAre(Ref(UnitOf(kMug))));
    EXPECT_TRUE(Room().GetComponent<SortingGroup>());
}

TEST_F(RoomVisitTest, WhatLiesOnASurfaceComesBackOnItInTheSameOrderAfterARestart) {
    ASSERT_TRUE(Enter("home"));
    // The mug goes from the shelf to the table, behind the cup, as a landing there would leave it.
    Unit& mug = UnitOf(kMug);
    // Remove and Add keep the lists of both surfaces right, which moving the object alone would
    // not do.
    SurfaceOf(kShelf).Remove(mug);
    SurfaceOf(kTable).Add(mug);
    // From x = 12.5 on the shelf to 5 on the table, the very spot of the cup, so only the order
    // among siblings tells which is in front.
    mug.SetPosition(mug.Position() + Vec3(-7.5f, 0, 0));
    mug.Entity().SetAsFirstSibling();
    Leave();
    const std::vector<std::string> left = Saved("home");

    RestartEngine();
    StartGame();
    ASSERT_TRUE(Enter("home"));
    // The surface is filled in the order of the saved lines, so the mug, first among the siblings
    // when the room was left, is first again.
    EXPECT_THAT(SurfaceOf(kTable).GetAll(), testing::ElementsAre(Ref(UnitOf(kMug)), Ref(UnitOf(kCup))));
    EXPECT_EQ(Ref(TopOf(kTable)->Child(0)), Ref(UnitOf(kMug).Entity())) << "drawn behind the cup";
    EXPECT_EQ(SurfaceOf(kShelf).Count(), 0);
    EXPECT_TRUE(Near(InRoom(kMug), {5, -1.75f, -1}));
    EXPECT_TRUE(Near(UnitOf(kMug).Entity().WorldScale(), {1, 1, 1})) << "no longer under the mirrored shelf";
    // The editor knows the surface by the same id.
    const Ref<EditorForPlat> marker = TopOf(kTable)->GetComponent<EditorForPlat>();
    ASSERT_TRUE(marker);
    // Three places must agree on the surface's id: the item's list, the marker on the surface, and
    // the name of the surface object.
    EXPECT_THAT(UnitOf(kTable).GetItem()->Plat, testing::ElementsAre(marker->InstanID));
    EXPECT_EQ(marker->InstanID, TopOf(kTable)->Name());
    Leave();
    EXPECT_EQ(WithoutIds(Saved("home")), WithoutIds(left));
}

TEST_F(RoomVisitTest, ACharacterLeftInTheRoomStandsThereAgainWithWhatItHoldsAndIsBuiltOnce) {
    ASSERT_TRUE(Enter("home"));
    // As the drawer lets one go, and a drop puts the cup in its left hand; then it falls asleep, lying down.
    Unit& character = *UnitManager::Inst->Create(kCharacter);
    character.Init(true);
    PutOnTheFloor(kCharacter, {18, -3, 0});
    Unit& cup = UnitOf(kCup);
    // Taken off the table before the palm gets it, so that the cup is never listed on two
    // surfaces.
    SurfaceOf(kTable).Remove(cup);
    SurfaceOf(kCharacter).Add(cup);
    character.GetComponent<PlayerComponent>()->isSleep = true;
    // Lying down is a turn of 90 degrees; the saved rotation must be 0 all the same, so that the
    // character is upright on the next visit.
    character.Entity().SetLocalEulerAngles({0, 0, 90});
    Leave();
    const std::vector<std::string> room = Saved("home"), held = Saved("playerData");
    const std::vector<Json> heldRows = WithoutIds(held);
    ASSERT_EQ(heldRows.size(), 2u);
    EXPECT_EQ(heldRows[0]["assetID"], kCharacter) << "the character first, then what it holds";
    EXPECT_EQ(heldRows[1]["parentPlatInstanceID"], heldRows[0]["AllPlat"][0]["plat"]) << "in its left hand";
    EXPECT_EQ(heldRows[0]["rotation"]["z"], 0) << "saved standing";
    const std::vector<std::string> outfits = Saved("humanData");
    ASSERT_EQ(outfits.size(), 1u);
    EXPECT_EQ(Json::parse(outfits[0])["Scene"], "home");
    EXPECT_EQ(Json::parse(outfits[0])["HumanAssetID"], kCharacter);

    RestartEngine();
    StartGame();
    ASSERT_TRUE(Enter("home"));
    // Counted over all units, because UnitOf hands back a single match and would hide a second
    // character or cup.
    int characters = 0, cups = 0;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        characters += unit->assetId == kCharacter;
        cups += unit->assetId == kCup;
    }
    EXPECT_EQ(characters, 1) << "the one from the room file made way for the one that was saved with the others";
    EXPECT_EQ(cups, 1);
    EXPECT_TRUE(Near(InRoom(kCharacter), {18, -3, 0}));
    EXPECT_TRUE(Near(UnitOf(kCharacter).Entity().EulerAngles(), {0, 0, 0}));
    // TopOf gives the left palm, so the cup is back in the same hand and not merely with the same
    // character.
    EXPECT_EQ(UnitOf(kCup).Entity().Parent(), TopOf(kCharacter));
    Leave();
    EXPECT_EQ(WithoutIds(Saved("home")), WithoutIds(room));
    EXPECT_EQ(WithoutIds(Saved("playerData")), heldRows);
}

TEST_F(RoomVisitTest, TheFunctionStateOfAUnitIsSavedWithItAndComesBackIntoItsItem) {
    ASSERT_TRUE(Enter("home"));
    // As a case leaves it: the cup carries case 7, to be played again, and the mug is its other form.
    FunctionCompent& state = UnitOf(kCup).Entity().AddComponent<FunctionCompent>();
    // In the room file these become isCaseChange, changeCase and changeGameID. On the next visit
    // they arrive in the Item as data_IsSave, data_Changecase and StoreChangeGameID.
    state.IsSaveChange = true;
    state.ChangeCase = 7;
    state.ChangeGame = UnitOf(kMug).Entity();
    Leave();
    const std::vector<Json> rows = WithoutIds(Saved("home"));
    EXPECT_EQ(rows[3]["isCaseChange"], true);
    EXPECT_EQ(rows[3]["changeCase"], 7);
    // The cup's line points forward to a line further down, so the mug's id has to be settled
    // before the cup's line is written.
    EXPECT_EQ(rows[3]["changeGameID"], rows[5]["instanceID"]);
    EXPECT_TRUE(rows[2]["changeGameID"].is_null() && rows[2]["changeCase"] == 0) << "the table has no cases";

    ASSERT_TRUE(Enter("home"));
    const Item& cup = *UnitOf(kCup).GetItem();
    EXPECT_TRUE(cup.data_IsSave);
    EXPECT_EQ(cup.data_Changecase, 7);
    // Both sides are read from the new visit, so the link holds even if the ids themselves have
    // changed.
    EXPECT_EQ(cup.StoreChangeGameID, UnitOf(kMug).GetItem()->StoreInstanID);
}

TEST_F(RoomVisitTest, TheTiltRunsOnlyWhileARoomIsShown) {
    ActionCase& tilt = Game::Scene().GetOrAddComponent<ActionCase>();
    // Switched off first, so that finding it on afterwards can only come from entering the room.
    tilt.SetEnabled(false);
    ASSERT_TRUE(Enter("home"));
    EXPECT_TRUE(tilt.IsEnabled());
    Leave();
    EXPECT_FALSE(tilt.IsEnabled());
}

TEST_F(RoomVisitTest, AHouseOpensItsRoomOnlyWhenTheFingerIsLiftedOnIt) {
    // Touches on the map need a main camera, and outside a room this is the only candidate.
    Camera& mapCamera = Object::Create("map camera").AddComponent<Camera>();
    Object& house = Object::Create("house");
    house.AddComponent<Unit>();
    Object& door = Object::Create("drag", house);
    door.AddComponent<BoxCollider2D>().SetSize({2, 2});
    house.AddComponent<NamedReferences>().data.push_back({"drag", &door});
    house.AddComponent<JumpSceneComponent>().scene = "home";
    const Vec2 middle(screen::Width() / 2.0f, screen::Height() / 2.0f);

    input::feed::FingerDown(0, middle);
    RunSeconds(0.3f);
    EXPECT_TRUE(Near(house.LocalScale(), {1.2f, 0.8f, 1})) << "squashed under the finger";
    // Far enough to leave the door, which is 2 units wide, while the finger is still down; the
    // release then happens off the house.
    input::feed::FingerMove(0, middle + Vec2(300, 0));
    RunFrames();
    input::feed::FingerUp(0);
    RunSeconds(0.3f);
    EXPECT_TRUE(Near(house.LocalScale(), {1, 1, 1}));
    EXPECT_FALSE(IsShown("UILoading")) << "slid off, it opens nothing";

    for (int visit = 0; visit < 2; ++visit) {
        // The second time, just after the back button: its release went unseen, for the room's camera went with the
        // click. One tap must still do.
        input::feed::FingerDown(0, middle);
        RunFrames();
        input::feed::FingerUp(0);
        RunUntil([] { return static_cast<bool>(WolrdMoveComponent::Inst); }, 300);
        EXPECT_EQ(SceneManager::Inst->NowScene, "home");
        EXPECT_TRUE(TouchEvent::Inst->IsEnabled());
        mapCamera.SetEnabled(false);  // As the map is hidden.
        Leave();
        // Back on for the next round, or the second tap would find no camera through which to hit
        // the house.
        mapCamera.SetEnabled(true);
    }
}

}  // namespace
}  // namespace rt
