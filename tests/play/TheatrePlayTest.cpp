/*
 * Plays the shipped theatre through text scripts of taps, drags and waits, then reads the live
 * units to see what the room did. The tests cover the curtain and its sets, the light desk with
 * its podiums, where a dropped performer stands, and how the lamps limit the dark. Taps on the
 * clown or the drum come first because they bring the stage or the desk into view for the touches
 * that follow. Heights and positions are mostly measured in the open room and compared later, and
 * objects are looked up again after a visit or a restart, since the room is then a new one.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/playtest/Player.h"
#include "behaviours/props/theatre/ClownBar.h"
#include "behaviours/props/theatre/JokerPlatform.h"
#include "behaviours/props/theatre/TheaterCurtain.h"
#include "engine/audio/AudioSource.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Game.h"
#include "framework/mainmap/GlobalLight.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The theatre as shipped.
constexpr std::int64_t kStage = 19001, kLights = 19002, kDesk = 19003, kPodiums = 3628;
constexpr std::int64_t kClown = 100078, kDancer = 100044, kKing = 100079, kTopHat = 19202, kDrum = 19204,
                       kMoonRock = 19112;
/// The pieces of each set, in the order of the signs.
const std::array<std::vector<std::int64_t>, 4> kSets{{
    {19100, 19101, 19102},
    {19110, 19111, 19112},
    {19120, 19121, 19122},
    {19130, 19131, 19132},
}};

/// The shipped theatre, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class TheatrePlayTest : public ShippedRoomTest {
protected:
    TheatrePlayTest() : ShippedRoomTest("theatre", "wait 1\n") {}

    static Ref<Unit> Find(std::int64_t id) { return UnitManager::Inst->GetUnitByAsset(id); }
    // A unit that isn't live counts as not shown, so a hidden piece and one that was never built
    // read the same here.
    static bool Shown(std::int64_t id) {
        const Ref<Unit> unit = Find(id);
        return unit && unit->Entity().IsActiveInHierarchy();
    }
    // The point is worked out before the script runs. The view and the part must have come to rest
    // by then, or the finger lands beside the part.
    void TapPart(std::int64_t id, std::string_view path, float wait = 0.3f) {
        Play("down " + At(Middle(Part(id, path))) + "\nup\nwait " + std::to_string(wait) + "\n");
    }
    /// Brings the stage into view and presses the sign of that set; the curtain is down half a second later.
    void Choose(int set, const std::string& midway = "") {
        Play("tap " + std::to_string(kClown) + "\nwait 1\n");
        // The signs are parts of the stage named by number: 0 to 3 match the rows of kSets, and 4
        // clears the stage.
        TapPart(kStage, std::to_string(set), 0.5f);
        if (!midway.empty()) Shot(midway);
        // Gives the curtain time to rise again, so callers find the new set in view and the
        // curtain at its upper height.
        Play("wait 1\n");
    }
    /// Which of the four sets show every piece, and hide none.
    static std::vector<bool> SetsShown() {
        std::vector<bool> shown;
        for (const std::vector<std::int64_t>& pieces : kSets) {
            // One missing or hidden piece makes the whole set false, so false alone doesn't prove
            // that a set is gone; AnyPieceLive answers that.
            shown.push_back(std::ranges::all_of(pieces, [](std::int64_t id) { return Shown(id); }));
        }
        return shown;
    }
    // Stricter than SetsShown: a piece that is live but hidden counts too.
    static bool AnyPieceLive() {
        for (const std::vector<std::int64_t>& pieces : kSets) {
            for (const std::int64_t id : pieces) {
                if (Find(id)) return true;
            }
        }
        return false;
    }
    // Local height, so panning the view doesn't change it and it can be compared with
    // curtainBottomY.
    static float CurtainY() { return Part(kStage, "curtain").LocalPosition().y; }
    // Looks the desk up on each call. A reference kept from before a visit belongs to the room
    // that was left.
    static ClownBar& Desk() { return *Part(kDesk, "desk").GetComponent<ClownBar>(); }
    // False as soon as one podium is put away; an empty list would read as true.
    static bool PodiumsOut() {
        const std::vector<Ref<Object>>& podiums = Live(kPodiums).GetComponent<JokerPlatform>()->platforms;
        return std::ranges::all_of(podiums, [](const Ref<Object>& podium) { return podium->IsActiveSelf(); });
    }
    static bool BeamsOn() {
        return Part(kLights, "left beam").IsActiveSelf() && Part(kLights, "right beam").IsActiveSelf();
    }
    static Ref<Sprite> ShownOn(const Ref<Object>& button) { return button->GetComponent<SpriteRenderer>()->sprite; }
};

TEST_F(TheatrePlayTest, TheRaisedCurtainHangsItsPullCordOnTheScreenAndComesDownAndUpByIt) {
    Open();
    // The stage in view, panned along so that its right side shows.
    Play("tap " + std::to_string(kClown) +
         "\nwait 1\ndown 1000 620\nmove 900 620\nmove 800 620\nmove 700 620\nup\nwait 1\n");
    // Taken from the room as it opens, so the test doesn't depend on a fixed number for the raised
    // curtain.
    const float raised = CurtainY();
    // A point 1.3 units below the cord's origin. It is computed anew on each call because the cord
    // is part of the curtain and travels with it.
    const auto tassel = [] { return Vec2(Part(kStage, "curtain/pull cord").Position()) + Vec2(0, -1.3f); };
    const Vec2 screen = Camera::Main()->WorldToScreen({tassel(), 0});
    EXPECT_GT(screen.x, 0);
    EXPECT_LT(screen.x, screen::Width());
    // Screen y grows upwards, so this keeps the tassel at least 100 pixels under the top edge.
    EXPECT_LT(screen.y, screen::Height() - 100) << "a finger finds it well below the top of the screen";
    Shot("theatre-pull-cord-up");

    Play("down " + At(tassel()) + "\nup\nwait 1.5\n");
    EXPECT_NEAR(CurtainY(), Live(kStage).GetComponent<TheaterCurtain>()->curtainBottomY, 1e-4f);
    Shot("theatre-pull-cord-down");
    // The tassel now hangs lower than at the first pull; reusing the earlier point would miss it.
    Play("down " + At(tassel()) + "\nup\nwait 1.5\n");
    EXPECT_NEAR(CurtainY(), raised, 1e-4f);
}

TEST_F(TheatrePlayTest, EachSignBuildsItsSetBehindTheCurtainAndTheSetsAreGoneAfterAVisitAndARestart) {
    Open();
    Play("tap " + std::to_string(kClown) + "\nwait 1\n");
    Shot("theatre-stage");
    const float raised = CurtainY();
    using S = std::vector<bool>;
    EXPECT_EQ(SetsShown(), S(4, false));
    EXPECT_TRUE(Shown(kKing)) << "the king waits in the foyer";

    // Each row also demands that the set before it is gone: after the space sign, for example, the
    // city must read false.
    const std::array<S, 4> expected{S{true, false, false, false}, S{false, true, false, false},
                                    S{false, false, true, false}, S{false, false, false, true}};
    const std::array<const char*, 4> names{"city", "space", "castle", "forest"};
    for (int set = 0; set < 4; ++set) {
        SCOPED_TRACE(names[set]);
        const std::string shot = std::string("theatre-") + names[set];
        Choose(set, set == 0 ? shot + "-curtain-down" : "");
        EXPECT_EQ(SetsShown(), expected[set]);
        EXPECT_NEAR(CurtainY(), raised, 1e-4f) << "the curtain is up again";
        Shot(shot);
        // The order of the loop matters. The king is borrowed at set 2, so he is still in the
        // foyer at 0 and 1, on the stage at 2 and hidden at 3.
        EXPECT_EQ(Shown(kKing), set != 3) << "the castle borrows the king, and the forest hides him with it";
        // A holder of 0 means that no unit holds him.
        if (set == 2) {
            EXPECT_EQ(HolderOf(kKing), 0) << "on the stage, in the room's hands";
        }
        // The moon rock belongs to this set, so the hat has to be laid on it now; the next sign
        // takes both away.
        if (set == 1) {
            // Something laid on a piece goes with the set.
            Play("drag " + std::to_string(kTopHat) + " to " + std::to_string(kMoonRock) + "\nwait 1\n");
            EXPECT_EQ(HolderOf(kTopHat), kMoonRock);
        }
    }
    EXPECT_FALSE(Shown(kTopHat)) << "hidden on the moon rock with the space set";

    Choose(4);
    EXPECT_EQ(SetsShown(), S(4, false)) << "the masks clear the stage";
    Choose(0);
    EXPECT_EQ(SetsShown(), expected[0]);

    // The curtain's own tap takes it down and leaves it there, until it is tapped again.
    TapPart(kStage, "curtain", 1);
    // Unlike a sign, which lowers and raises the curtain in one go, this tap leaves it at the
    // bottom.
    EXPECT_NEAR(CurtainY(), Live(kStage).GetComponent<TheaterCurtain>()->curtainBottomY, 1e-4f);
    Shot("theatre-curtain-down");
    TapPart(kStage, "curtain", 1);
    EXPECT_NEAR(CurtainY(), raised, 1e-4f);

    // Leaving takes the sets down: the king is seen again and the hat is set down in the room.
    Choose(3);
    EXPECT_FALSE(Shown(kKing));
    Play("leave\nenter theatre\nwait 1\n");
    // SetsShown would also be all false with pieces merely hidden; this asks that none be left in
    // the room.
    EXPECT_FALSE(AnyPieceLive());
    EXPECT_TRUE(Shown(kKing));
    EXPECT_TRUE(Shown(kTopHat));
    EXPECT_NE(HolderOf(kTopHat), kMoonRock);
    EXPECT_NEAR(Live(kTopHat).Position().y, Live(kClown).Position().y, 0.05f) << "down on the boards, by the clown";
    Play("tap " + std::to_string(kClown) + "\nwait 1\n");
    Shot("theatre-after-visit");
    Choose(2);
    EXPECT_EQ(SetsShown(), expected[2]) << "built afresh from its lines";
    EXPECT_TRUE(Shown(kKing));

    // No leave comes first, so the game stops with the castle still standing and the king on loan.
    // He and the hat must come back all the same.
    Restart();
    EXPECT_FALSE(AnyPieceLive());
    EXPECT_TRUE(Shown(kKing));
    EXPECT_TRUE(Shown(kTopHat));
    Choose(1);
    EXPECT_EQ(SetsShown(), expected[1]);
    Shot("theatre-after-restart");
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(TheatrePlayTest, TheDeskSwitchesOneLightAtATimeAndItsPanelBringsOutTheClownsPodiums) {
    Open();
    Play("tap " + std::to_string(kDrum) + "\nwait 1\n");
    Shot("theatre-desk");
    // Good until the room is left; the checks after the visit call Desk() again.
    ClownBar& desk = Desk();
    const Ref<AudioSource> music = desk.GetComponent<AudioSource>();
    // beforeBtnName tells which light is on and is empty when none is.
    EXPECT_EQ(desk.beforeBtnName, "2xunhuan") << "the red light is on from the start";
    EXPECT_TRUE(BeamsOn());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FALSE(PodiumsOut());

    TapPart(kDesk, "desk/content/btnBlue");
    EXPECT_EQ(desk.beforeBtnName, "1kaideng");
    EXPECT_TRUE(music->IsPlaying()) << "another colour keeps the music going";
    // Both buttons are checked, because lighting blue must also put out red.
    EXPECT_EQ(ShownOn(desk.btnBlue), desk.spBlueOpen);
    EXPECT_EQ(ShownOn(desk.btnRed), desk.spRedClose);
    Shot("theatre-blue");
    // A second tap on the lit button switches it off, and the beams, the music and the effect go
    // with it.
    TapPart(kDesk, "desk/content/btnBlue");
    EXPECT_EQ(desk.beforeBtnName, "");
    EXPECT_FALSE(BeamsOn());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(desk.effect->IsActiveSelf());
    // Starts from darkness this time, so the beams have to come back on and not just change
    // colour.
    TapPart(kDesk, "desk/content/btnYello");
    EXPECT_EQ(desk.beforeBtnName, "2kaideng");
    EXPECT_TRUE(BeamsOn());

    TapPart(kDesk, "desk/btnOpen", 0.5f);
    EXPECT_TRUE(PodiumsOut());
    EXPECT_NEAR(desk.content->LocalPosition().y, desk.openHeight, 1e-4f);
    EXPECT_TRUE(desk.btnClose->IsActiveSelf());
    EXPECT_FALSE(desk.btnOpen->IsActiveSelf());
    Play("tap " + std::to_string(kClown) + "\nwait 1\n");
    Shot("theatre-podiums");
    // The view went to the stage for the picture; the desk must be in view again before its button
    // can be pressed.
    Play("tap " + std::to_string(kDrum) + "\nwait 1\n");
    TapPart(kDesk, "desk/btnClose", 0.5f);
    EXPECT_FALSE(PodiumsOut());
    EXPECT_NEAR(desk.content->LocalPosition().y, desk.closeHeight, 1e-4f);

    Play("leave\nenter theatre\nwait 1\n");
    // Yellow was lit on leaving, so red shows that the desk starts afresh and doesn't keep its
    // last light.
    EXPECT_EQ(Desk().beforeBtnName, "2xunhuan");
    EXPECT_FALSE(PodiumsOut());
    Play("tap " + std::to_string(kDrum) + "\nwait 1\n");
    TapPart(kDesk, "desk/btnOpen", 0.5f);
    EXPECT_TRUE(PodiumsOut()) << "the desk finds the podiums again after a visit";
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(TheatrePlayTest, APerformerLetGoOnTheBoardsOrOnAPodiumStaysThereWithThePanelUpOrDown) {
    Open();
    Play("tap " + std::to_string(kDrum) + "\nwait 1\n");
    TapPart(kDesk, "desk/btnOpen", 0.5f);
    ASSERT_TRUE(PodiumsOut());
    // The stage in view, with both podiums.
    const std::string toStage = "tap " + std::to_string(kClown) +
                                "\nwait 1\ndown 1000 620\nmove 900 620\nmove 800 620\nmove 700 620\nup\nwait 1\n";
    Play(toStage);
    // The clown stands on the stage, so his height serves as that of the boards.
    const float boards = Live(kClown).Position().y;
    // Where a character stands on each podium: the middle of its top.
    const auto top = [](std::size_t podium) -> Vec2 {
        const Ref<Object>& surface = Live(kPodiums).GetComponent<JokerPlatform>()->platforms.at(podium);
        const Ref<Object>& stand = surface->GetComponent<PlatformComponent>()->SitPos;
        EXPECT_TRUE(stand) << "a character, wider than a podium, stands at its anchor";
        // If the anchor is missing, the check above has already failed; the middle of the podium
        // lets the test go on without using an empty reference.
        return stand ? Vec2(stand->Position()) : Middle(*surface);
    };
    // Kept as plain values, so leftTop can still be used at the end, when the podiums are put
    // away.
    const Vec2 leftTop = top(0), rightTop = top(1);
    const std::string onBoards = "drag " + std::to_string(kDancer) + " to " + std::to_string(kStage) + "\n";
    // By hand: picked up by the middle and let go with her foot at `foot`.
    const auto byHand = [](Vec2 foot) {
        // Returns a function, not the script itself: the dancer moves with each drop, so her place
        // must be read just before the gesture is played.
        return [foot] {
            const Vec2 middle = Part(kDancer, "mousePos").Position();
            // The offset from her foot to the finger. Held 0.8 above her foot, she needs the
            // finger at y 2.8 to set that foot down at y 2.
            const Vec2 grip = middle - Vec2(Live(kDancer).Position());
            return "down " + At(middle) + "\nmove " + At(middle + Vec2(0.2f, 0)) + "\nmove " + At(foot + grip) +
                   "\nwait 0.3\nup\n";
        };
    };
    struct Drop {
        std::function<std::string()> gesture;
        std::int64_t holder;
        Vec2 standing;  ///< Its x is checked only where it is a number.
        const char* shot;
    };
    // The drops run in order, each from where the last one left her: boards, left podium, boards
    // again, right podium.
    const std::vector<Drop> drops{
        {[&] { return onBoards; }, kStage, {NAN, boards}, "theatre-dancer-boards"},
        {[] { return "drag " + std::to_string(kDancer) + " to " + std::to_string(kPodiums) + "\n"; }, kPodiums, leftTop,
         "theatre-dancer-podium"},
        // Just above the boards in front of the red drum, and just above the blue drum's top.
        {byHand({leftTop.x + 0.3f, boards + 0.1f}), kStage, {NAN, boards}, ""},
        {byHand(rightTop + Vec2(0, 0.1f)), kPodiums, rightTop, "theatre-dancer-blue-podium"},
    };
    for (const Drop& drop : drops) {
        const std::string gesture = drop.gesture();
        SCOPED_TRACE(gesture);
        Play(gesture + "wait 2\n");
        EXPECT_EQ(HolderOf(kDancer), drop.holder);
        const Vec2 at = Live(kDancer).Position();
        // On the boards she may stand anywhere along the stage, so NAN leaves x unchecked; her
        // height is checked in all cases.
        if (!std::isnan(drop.standing.x)) {
            EXPECT_NEAR(at.x, drop.standing.x, 1e-3f);
        }
        EXPECT_NEAR(at.y, drop.standing.y, 1e-3f) << "stands there, not on the hall floor";
        if (*drop.shot) Shot(drop.shot);
    }

    // With the podiums put away the boards take her as well.
    Play(onBoards + "wait 2\ntap " + std::to_string(kDrum) + "\nwait 1\n");
    // She was put back on the boards first, so she isn't standing on a podium when they go away.
    TapPart(kDesk, "desk/btnClose", 0.5f);
    ASSERT_FALSE(PodiumsOut());
    Play(toStage);
    // The x of the left podium again: where it stood, she must now come down on the boards.
    Play(byHand({leftTop.x, boards + 0.1f})() + "wait 2\n");
    EXPECT_EQ(HolderOf(kDancer), kStage);
    EXPECT_NEAR(Live(kDancer).Position().y, boards, 1e-3f);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(TheatrePlayTest, TheStageLampsFlareWhenSwitchedOnAndKeepTheNightInTheHallLessDarkWhileLit) {
    Open();
    Play("tap " + std::to_string(kDrum) + "\nwait 1\n");
    GlobalLight& world = GlobalLight::Inst();
    const float night = GlobalLight::kNight.r;
    // Each lit beam lifts the darkest allowed colour by 0.0708, so two give night plus 0.1416.
    const float twoLamps = night + 2 * 0.0708f;  // both beams of the lit colour
    EXPECT_NEAR(world.minBright.r, twoLamps, 1e-3f) << "the red light is on from the start";
    // Night falls on the map, where the sky shows; the hall keeps it.
    const auto tapTheSky = [this] {
        Play("leave\n");
        // The sun's place is turned into a screen point after leaving, when the camera looks at
        // the map.
        TapAt(Camera::Main()->WorldToScreen(Game::Manager<MainSceneManager>()->unitSun->Position()));
        // Waits out the whole turn with half a second to spare, so that isSun and the colour are
        // settled.
        RunSeconds(SunMoonComponent::kTurnSeconds + 0.5f);
    };
    tapTheSky();
    Play("enter theatre\nwait 3\ntap " + std::to_string(kDrum) + "\nwait 1\n");
    // Stops here if the tap on the sky missed; by day the colours below would prove nothing about
    // the lamps.
    ASSERT_FALSE(world.isSun);
    EXPECT_NEAR(world.color().r, twoLamps, 1e-3f) << "the night falls only as far as the lamps let it";
    Shot("theatre-night-lit");

    // Red is lit again after the visit, so this tap switches it off. The longer wait lets the hall
    // reach full night before its colour is compared.
    TapPart(kDesk, "desk/content/btnRed", 2.5f);
    ASSERT_FALSE(BeamsOn());
    EXPECT_NEAR(world.minBright.r, night, 1e-3f);
    EXPECT_NEAR(world.color().r, night, 1e-3f) << "with the lamps off it is as dark as any night";
    Shot("theatre-night-dark");

    TapPart(kDesk, "desk/content/btnBlue");
    // Looked at soon after the tap, because the flare is short-lived while the light itself stays.
    EXPECT_TRUE(Part(kLights, "left beam/flare").IsActiveSelf()) << "a lamp switched on flares";
    EXPECT_NEAR(world.color().r, twoLamps, 1e-3f);
    Shot("theatre-night-flare");
    // Long enough for the flare to end; the checks that follow separate it from the lamp's lasting
    // effect on minBright.
    Play("wait 10.5\n");
    EXPECT_FALSE(Part(kLights, "left beam/flare").IsActiveSelf()) << "and the flare dies down";
    EXPECT_NEAR(world.minBright.r, twoLamps, 1e-3f) << "while the lamp stays lit";
    // The same tap turns night back into day.
    tapTheSky();
    EXPECT_TRUE(world.isSun);
}

}  // namespace
}  // namespace rt
