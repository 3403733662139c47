/*
 * Drives the character drawer from end to end by feeding finger events and short scripts to a
 * running engine, then reads the drawer, the camera, the room and the save files to see what came
 * of them. The fixture's gestures build on one another: a carry is a swipe that begins where a
 * press picks the character, and a strip drag is a swipe along the bottom edge. Tests enter a room
 * before using the drawer, since the helpers reach it through a global instance. The save tests
 * leave the room, alter the files on disk and enter again, so each load starts from the altered
 * text.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "engine/core/Json.h"
#include "engine/input/Feed.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/touch/TouchEvent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr float kSlot = 2;              ///< Between two characters on the open strip.
constexpr float kStripBottomBand = 12;  ///< Pixels above the screen's bottom: the strip below the characters' feet.
constexpr std::int64_t kApple = 10200;  ///< On the home's shelf.
/// Where a character let go stands at the front of the room's floor, with the drawer open.
constexpr Vec2 kFrontOfTheRoom{700, 230};

/// The shipped game in the home, with its drawer, played by finger. With ROUNDTOWN_SHOTS set, `Shot` saves pictures.
class DrawerPlayTest : public PlayTest {
protected:
    // The window is declared last in the class but is already built here, because members are
    // initialized before the constructor's body runs.
    DrawerPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    // The engine belongs to the base class, so left alone it would be destroyed after this class's
    // window. Resetting it here ends it while the window still exists.
    ~DrawerPlayTest() override { engine.reset(); }

    void Enter(const std::string& room) {
        Boot();
        Play("start\nenter " + room + "\n");
    }

    // Each call makes a new player on the same engine, so a test can run several scripts with
    // direct finger input between them and the game's state carries over. A script that fails
    // marks the test as failed with its messages, but the test continues.
    void Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
    }

    static AddPlayerViewComponent& Drawer() { return *AddPlayerViewComponent::Inst; }
    static Vec2 ScreenOf(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

    /// A tap on one of the drawer's buttons, and the time that its slides take.
    void TapButton(Object& button) {
        // The button's place is read at the moment of the tap, because the buttons slide as the
        // drawer opens and closes.
        input::feed::FingerDown(0, ScreenOf(button.Position()));
        input::feed::FingerUp(0);
        RunSeconds(0.6f);
    }
    void Open() {
        TapButton(*Drawer().goShowAdd);
        ASSERT_TRUE(Drawer().isOpen);
    }
    void NextGroup() { TapButton(*Drawer().goChangeAdd); }

    /// The characters on show, in the strip's order.
    static std::vector<Ref<Object>> Shown() {
        std::vector<Ref<Object>> shown;
        for (const Ref<Object>& child : Drawer().trContent->Children()) {
            // Children that are switched off are skipped, which is how a closed drawer or another
            // group's characters drop out, and so are children that are not units.
            if (child->IsActiveSelf() && child->GetComponent<Unit>()) shown.push_back(child);
        }
        return shown;
    }
    // The set drops the strip's order and would merge two units with the same id, so comparisons
    // of ids say who is shown, not where or how often.
    static std::set<std::int64_t> IdsOf(const std::vector<Ref<Object>>& units) {
        std::set<std::int64_t> ids;
        for (const Ref<Object>& unit : units) ids.insert(unit->GetComponent<Unit>()->assetId);
        return ids;
    }
    static float ContentX() { return Drawer().trContent->LocalPosition().x; }

    /// A finger that presses at `from`, slides by `by` pixels in `frames` equal steps and is lifted.
    /// With `rest` frames of holding still before the lift, nothing flings.
    void Swipe(
        Vec2 from, Vec2 by, int frames, const std::function<void()>& eachFrame = [] {}, int rest = 0) {
        input::feed::FingerDown(0, from);
        RunFrames(2);
        for (int frame = 1; frame <= frames; ++frame) {
            // Each point is measured from the start instead of the previous point, so rounding
            // does not add up and the last step lands on `from + by`. With 400 pixels in 20 frames
            // the finger moves 20 pixels a frame.
            input::feed::FingerMove(0, from + by * (float(frame) / float(frames)));
            RunFrames();
            eachFrame();
        }
        RunFrames(rest);
        input::feed::FingerUp(0);
        RunFrames();
    }
    /// Drags the strip along its bottom, below the characters' feet, where only the strip takes the finger.
    void DragStrip(
        float pixels, int frames = 20, const std::function<void()>& eachFrame = [] {}, int rest = 0) {
        const float middle = float(screen::Width()) / 2;
        // The path is centred on the screen so that both ends stay on it. On the 1334 pixel
        // window, -400 runs from x = 867 to 467 and 1000 runs from 167 to 1167.
        Swipe({middle - pixels / 2, kStripBottomBand}, {pixels, 0}, frames, eachFrame, rest);
    }
    /// Drags the strip as far as it goes that way, and waits for it to settle.
    void DragStripToItsEnd(float direction) {
        // Twelve long swipes are meant to exceed the strip's length, and the wait lets the last
        // glide run out before a test reads positions.
        for (int swipe = 0; swipe < 12; ++swipe) DragStrip(direction * 1000, 10);
        RunSeconds(3);
    }

    /// Whether the whole of a unit's touch area is on the screen.
    static bool IsOnScreen(const Object& unit) {
        const Ref<Collider2D> touch = unit_parts::DragCollider(unit);
        const Bounds box = touch->WorldBounds();
        const float left = ScreenOf(Vec3(box.min, 0)).x, right = ScreenOf(Vec3(box.max, 0)).x;
        // Only the left and right edges count, as the strip scrolls sideways. An area that is
        // partly cut off is not on the screen.
        return left >= 0 && right <= float(screen::Width());
    }

    /// A point of the screen where a press picks the unit and nothing in front of it.
    static Vec2 PressPointOf(const Object& unit) {
        const Bounds touch = unit_parts::DragCollider(unit)->WorldBounds();
        // Tries points from the middle of the touch area upwards, at each height first the centre
        // and then 30% and 70% across. Neighbours or held things can cover some of them.
        for (float up = 0.5f; up < 1; up += 0.1f) {
            for (const float across : {0.5f, 0.3f, 0.7f}) {
                const Vec3 point(touch.min + touch.Size() * Vec2(across, up), 0);
                // Asks the game's own touch code what a press here would pick. A hit on something
                // inside the unit counts too, since the check is for being within it.
                std::vector<Ref<Collider2D>> candidates = TouchEvent::CreateCheckList(point, nullptr);
                const Ref<Collider2D> front = TouchEvent::GetCheck(candidates);
                if (front && front->Entity().IsWithin(unit)) return ScreenOf(point);
            }
        }
        ADD_FAILURE() << unit.Name() << " is covered";
        return ScreenOf(Vec3(touch.Center(), 0));
    }

    /// Presses a unit and carries it until its foot is at a point of the screen.
    void CarryTo(const Object& unit, Vec2 foot) {
        const Vec2 from = PressPointOf(unit);
        // The finger travels by the distance the foot has to cover, which keeps the offset between
        // grip and foot. With the foot at (300, 60), pressed at (310, 140) and bound for (700,
        // 230), the finger moves by (400, 170) and lifts at (710, 310). Holding still for ten
        // frames keeps the release from being a throw.
        Swipe(
            from, foot - ScreenOf(unit.Position()), 30, [] {}, 10);
        RunSeconds(0.5f);
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ROUNDTOWN_SHOTS")) {
            Renderer::Current().Screenshot().SavePng(std::string(folder) + "/" + name + ".png");
        }
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(DrawerPlayTest, OpeningSpreadsEverybodyAroundTheMiddleAndClosingPutsThemAwayAgain) {
    Enter("home");
    // Taken from all children, shown or not, so that the count after opening can be compared with
    // everybody who was waiting.
    const std::vector<Ref<Object>> waiting = Drawer().trContent->Children();
    ASSERT_FALSE(waiting.empty());
    EXPECT_THAT(Shown(), testing::IsEmpty()) << "a new drawer starts closed";
    EXPECT_FALSE(Drawer().isOpen);

    Open();
    Shot("drawer-open");
    const std::vector<Ref<Object>> shown = Shown();
    EXPECT_EQ(shown.size(), waiting.size());
    const int half = static_cast<int>(shown.size()) / 2;
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        // The first half of the list goes left from the middle and the rest goes right. With seven
        // characters `half` is 3: indexes 0 to 3 stand at 0, -2, -4 and -6, and indexes 4 to 6 at
        // 2, 4 and 6.
        const float x = i <= half ? -kSlot * i : kSlot * (i - half);
        EXPECT_NEAR(shown[i]->LocalPosition().x, x, 1e-3f) << i;
    }
    EXPECT_NEAR(CameraComponent::Inst->Entity().LocalPosition().y, -2, 1e-3f) << "the room makes way for the strip";
    EXPECT_TRUE(Drawer().trContent->GetComponent<Collider2D>()->IsEnabled());
    EXPECT_EQ(Drawer().sprShowAdd->sprite, Drawer().spShowAddClose);

    TapButton(*Drawer().goShowAdd);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    EXPECT_FALSE(Drawer().isOpen);
    EXPECT_NEAR(CameraComponent::Inst->Entity().LocalPosition().y, 0, 1e-3f);
    EXPECT_FALSE(Drawer().trContent->GetComponent<Collider2D>()->IsEnabled());
    EXPECT_EQ(Drawer().sprShowAdd->sprite, Drawer().spShowAddOpen);
    EXPECT_NEAR(Drawer().goChangeAdd->LocalPosition().x, Drawer().posXShowAdd, 1e-3f)
        << "hidden behind the open button";
}

TEST_F(DrawerPlayTest, TheGroupButtonStepsThroughTheFiveGroupsEachShowingOnlyItsOwnAndBackToEverybody) {
    Enter("home");
    Open();
    const std::set<std::int64_t> everybody = IdsOf(Shown());
    // The drawer opens on group 0, so the first press leads to group 1 and the fifth comes round
    // to 0.
    for (const int group : {1, 2, 3, 4, 0}) {
        NextGroup();
        Shot("drawer-group-" + std::to_string(group));
        EXPECT_EQ(Drawer().playerTypeIdx, group);
        EXPECT_EQ(Drawer().sprChangeAdd->sprite, Drawer().spChangeAdds.at(group)) << group;
        std::set<std::int64_t> expected;
        for (const std::int64_t id : Drawer().roleIdTeam.at(group)) {
            // A group's list can name characters who are not in this drawer, so only those seen
            // when everybody was shown are expected.
            if (everybody.contains(id)) expected.insert(id);
        }
        EXPECT_EQ(IdsOf(Shown()), expected) << group;
        EXPECT_TRUE(Drawer().isOpen) << group;
    }
    // Groups 1 to 4 take everybody but three teenagers, each once.
    std::multiset<std::int64_t> grouped;
    for (const int group : {1, 2, 3, 4}) {
        grouped.insert(Drawer().roleIdTeam.at(group).begin(), Drawer().roleIdTeam.at(group).end());
    }
    // The multiset keeps repeats and the set does not, so equal sizes mean that no id is in two
    // groups or twice in one.
    EXPECT_EQ(grouped.size(), std::set<std::int64_t>(grouped.begin(), grouped.end()).size());
    EXPECT_EQ(grouped.size(), AssetId::kCharacterCount - 3);
}

TEST_F(DrawerPlayTest, AQuickSecondTapTakesOverFromTheFirstAndLeavesTheDrawerAsTheButtonSays) {
    Enter("home");
    const Vec2 button = ScreenOf(Drawer().goShowAdd->Position());
    // Three taps, three frames apart, each arrive while the slide before is still under way. They
    // ask for open, closed and open, so the odd count must end open.
    for (int tap = 0; tap < 3; ++tap) {
        input::feed::FingerDown(0, button);
        input::feed::FingerUp(0);
        RunFrames(3);
    }
    // Gives every slide time to finish, so that a leftover closing step would have hidden the
    // characters by the time they are counted.
    RunSeconds(1);
    EXPECT_TRUE(Drawer().isShowAdd);
    EXPECT_TRUE(Drawer().isOpen);
    EXPECT_EQ(Shown().size(), Drawer().trContent->Children().size()) << "nobody was put away after the last tap";
}

TEST_F(DrawerPlayTest, TheStripFollowsTheFingerWithoutPanningTheRoomFlingsOnAndNeverLeavesItsEnds) {
    Enter("home");
    Open();
    const Vec3 room = WolrdMoveComponent::Inst->Pos();
    float during = ContentX();
    bool panningStopped = true;
    DragStrip(-400, 20, [&] {
        // Runs after each move and before the lift, so the value left at the end is the strip's
        // place under the finger, without the glide that follows.
        during = ContentX();
        panningStopped = panningStopped && !WolrdMoveComponent::Inst->IsRun();
    });
    // At this camera 100 pixels make one world unit, hence 400 pixels give 4.
    EXPECT_NEAR(during, -4, 0.25f) << "four units to the left, under the finger";
    EXPECT_TRUE(panningStopped);
    EXPECT_TRUE(Near(WolrdMoveComponent::Inst->Pos(), room)) << "the room stays where it was";
    EXPECT_TRUE(WolrdMoveComponent::Inst->IsRun()) << "and pans again once the finger is lifted";
    RunSeconds(2);
    EXPECT_LT(ContentX(), during - 1) << "a flick glides on";

    const float bound = Drawer().DragBound();
    bool withinEnds = true;
    // Once false it stays false, so a single frame beyond either end fails the test even if the
    // strip springs back later.
    const auto check = [&] { withinEnds = withinEnds && std::abs(ContentX()) <= bound + 1e-3f; };
    for (int swipe = 0; swipe < 10; ++swipe) DragStrip(1000, 6, check);
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        check();
    }
    EXPECT_TRUE(withinEnds) << "also while gliding";
    EXPECT_NEAR(ContentX(), bound, 1e-3f);
}

TEST_F(DrawerPlayTest, EveryCharacterOfEveryGroupCanBeScrolledOntoTheScreen) {
    Enter("home");
    Open();
    for (int group = 0; group < AddPlayerViewComponent::kGroupCount; ++group) {
        const std::vector<Ref<Object>> shown = Shown();
        ASSERT_FALSE(shown.empty()) << group;
        std::set<std::int64_t> seen;
        const auto look = [&] {
            for (const Ref<Object>& unit : shown) {
                if (IsOnScreen(*unit)) seen.insert(unit->GetComponent<Unit>()->assetId);
            }
        };
        DragStripToItsEnd(1);
        // Across to the other end, half a screen at a time, each time holding still before the finger is lifted.
        for (float before = ContentX() + 1; ContentX() < before;) {
            look();
            before = ContentX();
            DragStrip(
                -float(screen::Width()) / 2, 20, [] {}, 10);
        }
        look();
        EXPECT_EQ(seen, IdsOf(shown)) << "group " << group;
        if (group == 0) Shot("drawer-right-end");
        NextGroup();
    }
}

TEST_F(DrawerPlayTest, TheOutermostCharacterIsPulledOutIntoTheRoomAndGoesBackOnlyWhileTheDrawerIsOpen) {
    Enter("home");
    Open();
    const std::vector<Ref<Object>> shown = Shown();
    const Ref<Object> outermost =
        *std::ranges::min_element(shown, {}, [](const Ref<Object>& unit) { return unit->LocalPosition().x; });
    // The outermost is the one furthest left, so the strip is pulled right to bring it onto the
    // screen before it can be pressed.
    DragStripToItsEnd(1);
    CarryTo(*outermost, kFrontOfTheRoom);
    EXPECT_TRUE(outermost->IsWithin(GameObjectRoot::RootScene())) << "it stands in the room";
    Shot("drawer-pulled-out");

    // Back onto the strip, beside the others.
    CarryTo(*outermost, {float(screen::Width()) / 2 + 60, 60});
    EXPECT_TRUE(outermost->IsWithin(*Drawer().trContent));
    EXPECT_NEAR(outermost->LocalPosition().z, 0, 1e-3f);

    // Out again, and onto where the closed drawer was: it goes to the floor.
    CarryTo(*outermost, kFrontOfTheRoom);
    TapButton(*Drawer().goShowAdd);
    // The same gesture over the bottom of the screen must now leave the character in the room,
    // because the strip takes nobody while closed.
    CarryTo(*outermost, {float(screen::Width()) / 2, 10});
    EXPECT_TRUE(outermost->IsWithin(GameObjectRoot::RootScene()));
}

TEST_F(DrawerPlayTest, AThingDroppedOnTheOpenDrawerLiesThereAtItsDepthAndComesBackAfterALeave) {
    Enter("home");
    // The kitchen first, by a swipe along the top of the wall, where nothing takes a touch.
    Play("down 1250 12\nmove 950 12\nmove 650 12\nmove 350 12\nmove 150 12\nup\nwait 1\n");
    Open();
    // Scripts count y down from the top, unlike the finger feed, so 700 on the 750 pixel screen is
    // 50 pixels above the bottom, on the strip.
    Play("drag " + std::to_string(kApple) + " to 660 700\n");
    // It lies on the strip, or in the hand of one who waits there if it came down on a hand.
    const Ref<Unit> apple = UnitManager::Inst->GetUnitByAsset(kApple);
    ASSERT_TRUE(apple && apple->Entity().IsWithin(*Drawer().trContent)) << "in the drawer";
    // The depth is checked only for a direct child of the strip. In a hand, the local position is
    // relative to that hand and says nothing about the strip.
    if (apple->Entity().Parent() == Ref(Drawer().trContent)) {
        EXPECT_NEAR(apple->Entity().LocalPosition().z, 0, 1e-3f);
    }
    Play("leave\nenter home\n");
    // Looked up anew, since the room was left and loaded again in between.
    EXPECT_TRUE(UnitManager::Inst->GetUnitByAsset(kApple)->Entity().IsWithin(*Drawer().trContent));
}

/// What a damaged save does to the drawer's file, or to the characters' files.
struct Damage {
    // Also serves as the suffix of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::function<void()> apply;
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string SavePath(const std::string& key) { return SaveFolder() + '/' + key + ".txt"; }

void Rewrite(const std::string& key, const std::function<std::string(const std::vector<std::string>&)>& change) {
    // The file is read and changed in full before it is replaced, so `change` sees the old lines
    // even though source and target are the same file.
    files::Replace(SavePath(key), change(files::ReadLines(SavePath(key))));
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

class DrawerSaveTest : public DrawerPlayTest, public testing::WithParamInterface<Damage> {
protected:
    /// One drawer, and each character once, in the room or in the drawer.
    static void ExpectEveryCharacterOnce() {
        std::map<std::int64_t, int> count;
        int drawers = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            // The manager's list can hold empty references.
            if (!unit) continue;
            if (unit->assetId == AssetId::kCharacterDrawer) ++drawers;
            if (!unit->GetComponent<PlayerComponent>()) continue;
            ++count[unit->assetId];
            EXPECT_TRUE(unit->Entity().IsWithin(GameObjectRoot::RootScene()) ||
                        unit->Entity().IsWithin(*Drawer().trContent))
                << unit->assetId;
        }
        EXPECT_EQ(drawers, 1);
        // The number of distinct ids shows that nobody is missing, and the loop below shows that
        // nobody is doubled. One character lost and another loaded twice fails both checks.
        EXPECT_EQ(count.size(), std::size_t(AssetId::kCharacterCount));
        for (const auto& [assetId, times] : count) EXPECT_EQ(times, 1) << assetId;
    }
};

TEST_P(DrawerSaveTest, AfterLoadingAnyDamagedSaveThereIsOneDrawerAndEachCharacterOnce) {
    Enter("home");
    Open();
    // One character stands in the room when the save is written, so the files describe both places
    // and the damage can touch either.
    CarryTo(*Shown().front(), kFrontOfTheRoom);
    Play("leave\n");
    GetParam().apply();
    Play("enter home\n");
    ExpectEveryCharacterOnce();
    // The second round loads what the game saved after coping with the damage, so a repair that
    // held only in memory would show here.
    Play("leave\nenter home\n");
    ExpectEveryCharacterOnce();
}

// Each case runs on files just written by leaving the room. The broken line is made by putting an
// unfinished object in front of the text without a line break, which spoils the first line and
// leaves the others whole.
INSTANTIATE_TEST_SUITE_P(
    Saves, DrawerSaveTest,
    testing::Values(
        Damage{"NoCharacterFile", [] { files::Delete(SavePath("playerData")); }},
        Damage{"NoDrawerFile", [] { files::Delete(SavePath("addPlayerViewData")); }},
        Damage{"NoOutfitFile", [] { files::Delete(SavePath("humanData")); }},
        Damage{
            "ABrokenDrawerLine",
            [] { Rewrite("addPlayerViewData", [](const auto& lines) { return "{\"assetID\": 2" + Joined(lines); }); }},
        Damage{"EveryCharacterLineTwice",
               [] { Rewrite("playerData", [](const auto& lines) { return Joined(lines) + Joined(lines); }); }},
        Damage{"ACharacterInTheDrawerFile",
               [] {
                   const std::string character = files::ReadLines(SavePath("playerData")).front();
                   // The character's line then stands in both files, so loading each of them
                   // blindly would create it twice.
                   Rewrite("addPlayerViewData", [&](const auto& lines) { return Joined(lines) + character + '\n'; });
               }},
        Damage{"ACharacterFileCutShort",
               [] {
                   Rewrite("playerData", [](const auto& lines) {
                       const std::string whole = Joined(lines);
                       // Cuts by length and not by line, so the last line kept may end in the
                       // middle of its JSON.
                       return whole.substr(0, whole.size() / 2);
                   });
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(DrawerPlayTest, ACharacterLeftInOneRoomWaitsInTheNextRoomsDrawerAndTakesItsPlaceAgainOnReturn) {
    Enter("home");
    Open();
    const Ref<Object> character = Shown().front();
    const std::int64_t id = character->GetComponent<Unit>()->assetId;
    CarryTo(*character, kFrontOfTheRoom);
    // Kept relative to the room's root, so that it can be compared after the return even if the
    // room is panned differently.
    const Vec3 standing = GameObjectRoot::RootScene().InverseTransformPoint(character->Position());
    const Color blue{0.4f, 0.6f, 1, 1};
    character->GetComponent<PlayerComponent>()->ChangeHairColor(blue);
    // Asleep and lying down: it is saved standing.
    character->GetComponent<PlayerComponent>()->isSleep = true;
    character->SetLocalEulerAngles({0, 0, 90});
    Play("leave\n");

    const auto lineOf = [id](const std::string& key) {
        for (const std::string& line : files::ReadLines(SavePath(key))) {
            const Json row = Json::parse(line);
            // Looks for the id under `assetID` and then under `HumanAssetID`, as the two files
            // name it differently. A row with neither counts as 0 and does not match.
            if (row.value("assetID", row.value("HumanAssetID", std::int64_t{0})) == id) return row;
        }
        // With no matching line the result is null, which equals neither the scene's name nor the
        // angle, so the checks below fail.
        return Json();
    };
    EXPECT_EQ(lineOf("humanData")["Scene"], "home");
    EXPECT_EQ(lineOf("playerData")["rotation"]["z"], 0);

    Play("enter restaurant\n");
    // The unit is fetched by id after each change of room, so the test does not depend on the
    // object it carried earlier.
    const Ref<Unit> waiting = UnitManager::Inst->GetUnitByAsset(id);
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(waiting->Entity().IsWithin(*Drawer().trContent)) << "in the restaurant's drawer";
    Play("leave\nenter home\n");

    const Ref<Unit> back = UnitManager::Inst->GetUnitByAsset(id);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Entity().IsWithin(GameObjectRoot::RootScene()));
    EXPECT_TRUE(Near(GameObjectRoot::RootScene().InverseTransformPoint(back->Position()), standing));
    EXPECT_EQ(back->GetComponent<HairComponent>()->hairColor, blue);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
