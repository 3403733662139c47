/*
 * Drives a room through short touch scripts and then reads the live units to see what the touches
 * changed. The helpers measure parts on the running room and turn those points into script lines,
 * so a point has to be taken after the view has settled and before the script that uses it is
 * played. Tests walk from one state to the next: a patient stays seated, brushing adds up, and
 * leaving, re-entering or restarting shows which of that is kept.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/props/ProtectiveTimeEffectPlay.h"
#include "behaviours/touch/BoSwichSprite.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The surgery as shipped.
constexpr std::int64_t kChair = 16010, kSculpture = 4177, kBigBrush = 16011, kBasinBrush = 11139, kSnowGlobe = 16200;
constexpr std::int64_t kDentist = 100061, kGirl = 100010, kMonster = 105000;
constexpr std::int64_t kTrolley = 16308, kCabinet = 16310, kLightBox = 16306, kPinkBrush = 16304, kNurse = 100004;

/// The shipped dentist's surgery, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class DentistPlayTest : public ShippedRoomTest {
protected:
    // The room is not opened here, so a test calls Open before it uses a helper that looks up a
    // unit or part.
    DentistPlayTest() : ShippedRoomTest("dentist") {}

    // Presses the middle of a child part, found by its path below the unit. The tap command is
    // given a template id, which would name the whole unit rather than one of its parts. The
    // closing wait gives the part time to react before the caller reads it.
    void TapPart(std::int64_t id, std::string_view path) {
        Play("down " + At(Middle(Part(id, path))) + "\nup\nwait 0.3\n");
    }

    /// Seats a patient, brings the cart into view and taps every tool: which of them stepped to another picture.
    std::vector<bool> SeatAndTapTools(std::int64_t patient) {
        Play("drag " + std::to_string(patient) + " to " + std::to_string(kChair) + "\nwait 1\n");
        EXPECT_EQ(HolderOf(patient), kChair) << patient << " sits in the chair";
        Play("tap " + std::to_string(kBasinBrush) + "\nwait 1\n");
        std::vector<bool> answered;
        // The answers come in the order of the components on the chair, so an index means the same
        // tool for each patient. Only a change of picture counts: a tool may still show what an
        // earlier patient left on it.
        for (const Ref<BoSwichSprite>& tool : Live(kChair).Entity().GetComponents<BoSwichSprite>()) {
            const Ref<Sprite> before = tool->sprTarget->sprite;
            Play("down " + At(Middle(*tool->goTouch)) + "\nup\nwait 0.3\n");
            answered.push_back(tool->sprTarget->sprite != before);
        }
        return answered;
    }
    /// Takes the patient out of the chair to the floor on its left.
    void Unseat(std::int64_t patient) {
        const Vec3 chair = Live(kChair).Position();
        Play("drag " + std::to_string(patient) + " to " + At({chair.x - 3.6f, chair.y - 0.9f}) + "\nwait 1\n");
        EXPECT_NE(HolderOf(patient), kChair);
        EXPECT_FALSE(Part(kChair, "lamp").GetComponent<Collider2D>()->IsEnabled())
            << "the lamp rests while nobody sits";
    }
    float SeatHeight() { return Part(kChair, "Platform").LocalPosition().y; }

    /// Holds the big toothbrush with its head on the sculpture's tooth for a while, scrubbing, and lets it go.
    void Brush(float seconds, const std::string& shot = "") {
        // The tap comes before the measuring because it may pan the room; points taken earlier
        // would then miss the brush and the tooth.
        Play("tap " + std::to_string(kBigBrush) + "\nwait 0.5\n");
        const Vec2 grip = unit_parts::DragCollider(Live(kBigBrush).Entity())->WorldBounds().Center();
        // The finger holds the brush by the middle of its collider, so it has to stop 1.07 to the
        // right of the tooth for the head to lie on it.
        const Vec2 tooth = Middle(Part(kSculpture, "tooth")) + Vec2(1.07f, 0);
        std::string script = "down " + At(grip) + "\n";
        for (int step = 1; step <= 10; ++step) script += "move " + At(grip + (tooth - grip) * (step / 10.0f)) + "\n";
        // Each stroke lasts 0.05 seconds, so 2 seconds make 40 strokes, alternating 0.2 to the
        // left and right of the tooth.
        const int strokes = static_cast<int>(seconds / 0.05f);
        for (int stroke = 0; stroke < strokes; ++stroke) {
            script += "move " + At(tooth + Vec2(stroke % 2 == 0 ? -0.2f : 0.2f, 0)) + "\nwait 0.05\n";
            // Halfway, at stroke 20 of 40, the script so far is played so that the picture shows
            // the brush at work. The finger is still down, and the script is emptied so that the
            // rest carries on without pressing again or repeating strokes.
            if (stroke == strokes / 2 && !shot.empty()) {
                Play(script);
                Shot(shot);
                script.clear();
            }
        }
        Play(script + "up\nwait 1\n");
    }
    bool Clean() { return Part(kSculpture, "tooth/clean").IsActiveSelf(); }
};

TEST_F(DentistPlayTest, EachPatientInTheChairMakesItsOwnToolsAnswerAndTheSeatGoesUpAndDown) {
    Open();
    Shot("dentist-waiting");
    using A = std::vector<bool>;
    // The six tools answer in pairs: the first two to the dentist, the middle two to the girl, the
    // last two to the monster. The girl comes last because the seat and restart checks below need
    // her in the chair.
    EXPECT_EQ(SeatAndTapTools(kDentist), (A{true, true, false, false, false, false}));
    Shot("dentist-grown-up");
    Unseat(kDentist);
    EXPECT_EQ(SeatAndTapTools(kMonster), (A{false, false, false, false, true, true}));
    Shot("dentist-monster");
    Unseat(kMonster);
    EXPECT_EQ(SeatAndTapTools(kGirl), (A{false, false, true, true, false, false}));

    // A step is 0.25. Three taps up end at 0.5 because the third does nothing, and one tap down
    // then leaves 0.25.
    const float bottom = SeatHeight();
    TapPart(kChair, "up");
    TapPart(kChair, "up");
    TapPart(kChair, "up");
    EXPECT_NEAR(SeatHeight(), bottom + 0.5f, 1e-3f) << "two steps, and no further";
    Shot("dentist-raised");
    const float girl = Live(kGirl).Position().y;
    TapPart(kChair, "down");
    EXPECT_NEAR(SeatHeight(), bottom + 0.25f, 1e-3f);
    EXPECT_NEAR(Live(kGirl).Position().y, girl - 0.25f, 1e-3f) << "she rides with the seat";
    TapPart(kChair, "lamp");
    Shot("dentist-lamp");

    // She is still in the chair after a visit to the map, and after a restart, and the child's tools answer her.
    Play("leave\nenter dentist\nwait 1\n");
    EXPECT_EQ(HolderOf(kGirl), kChair);
    Restart();
    Play("wait 1\n");
    EXPECT_EQ(HolderOf(kGirl), kChair);
    Play("tap " + std::to_string(kBasinBrush) + "\nwait 1\n");
    // Index 2 is the first of the two tools that answered the girl before the restart.
    const Ref<BoSwichSprite> sticker = Live(kChair).Entity().GetComponents<BoSwichSprite>().at(2);
    const Ref<Sprite> before = sticker->sprTarget->sprite;
    Play("down " + At(Middle(*sticker->goTouch)) + "\nup\nwait 0.3\n");
    EXPECT_NE(sticker->sprTarget->sprite, before);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DentistPlayTest, BrushingTheSculptureForThreeSecondsOverTwoGoesFoamsAndShowsItClean) {
    Open();
    const float sunk = Part(kSculpture, "tooth").LocalPosition().y;
    Shot("dentist-sculpture-before");
    Brush(2, "dentist-brushing");
    EXPECT_FALSE(Clean()) << "two seconds are not enough";
    EXPECT_FLOAT_EQ(Part(kSculpture, "tooth").LocalPosition().y, sunk);
    // Neither go reaches three seconds alone, but 2 + 1.5 = 3.5 does, so this passes only if the
    // brushing is remembered after the finger lifts.
    Brush(1.5f);
    EXPECT_TRUE(Clean());
    EXPECT_NEAR(Part(kSculpture, "tooth").LocalPosition().y, 1.41f, 1e-3f) << "it rises onto its cushion";
    Shot("dentist-sculpture-clean");

    // A new visit finds it as shipped, and the brush cleans it again.
    Play("leave\nenter dentist\nwait 1\n");
    EXPECT_FALSE(Clean());
    // Long enough in a single go, so the result does not depend on brushing from the earlier
    // visit.
    Brush(3.5f);
    EXPECT_TRUE(Clean());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DentistPlayTest, TappingTheSnowGlobeSwirlsItsSnowOnceThroughAndATapMeanwhileDoesNotStartItAgain) {
    Open();
    // Shaken, the globe's picture gives way to the rocking globe of the animation, and comes back when it settles.
    const auto shake = [this](const std::string& shot) {
        const ProtectiveTimeEffectPlay& globe = *Live(kSnowGlobe).Entity().GetComponent<ProtectiveTimeEffectPlay>();
        ASSERT_FALSE(globe.skeleton->Entity().IsActiveSelf());
        ASSERT_TRUE(Part(kSnowGlobe, "sprite").IsActiveSelf());
        Play("tap " + std::to_string(kSnowGlobe) + "\nwait 0.8\n");
        Shot(shot);
        ASSERT_TRUE(globe.skeleton->Entity().IsActiveSelf());
        EXPECT_FALSE(Part(kSnowGlobe, "sprite").IsActiveSelf());
        // Holding the entry keeps it alive, so the comparison after the second tap cannot be
        // fooled by a new entry at the same address.
        const std::shared_ptr<TrackEntry> swirl = globe.skeleton->Current(0);
        ASSERT_TRUE(swirl);
        EXPECT_EQ(swirl->name, "swirl");

        Play("tap " + std::to_string(kSnowGlobe) + "\nwait 0.8\n");
        EXPECT_EQ(globe.skeleton->Current(0), swirl) << "a tap while the snow swirls does not shake it again";
        // About 1.6 seconds have already passed, so waiting the full length again is sure to go
        // beyond the end of the swirl.
        Play("wait " + std::to_string(swirl->seconds) + "\n");
        EXPECT_FALSE(globe.skeleton->Entity().IsActiveSelf());
        EXPECT_TRUE(Part(kSnowGlobe, "sprite").IsActiveSelf());
    };
    shake("dentist-snow-globe");
    shake("dentist-snow-globe-again");

    // A new visit finds it settled, and it swirls again.
    Play("leave\nenter dentist\nwait 1\n");
    shake("dentist-snow-globe-next-visit");
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DentistPlayTest, TheToolShelvesTakeToolsButNobodyClimbsOntoThemAndTheLightBoxLightsAndGoesOut) {
    Open();
    Play("drag " + std::to_string(kNurse) + " to " + std::to_string(kTrolley) + "\nwait 1\n");
    EXPECT_NE(HolderOf(kNurse), kTrolley) << "the nurse stays on the floor";
    Play("drag " + std::to_string(kMonster) + " to " + std::to_string(kCabinet) + "\nwait 1\n");
    EXPECT_NE(HolderOf(kMonster), kCabinet);
    // The same cabinet that refused the monster takes the brush, so the refusal depends on what is
    // dragged, not on the shelf.
    Play("drag " + std::to_string(kPinkBrush) + " to " + std::to_string(kCabinet) + "\nwait 1\n");
    EXPECT_EQ(HolderOf(kPinkBrush), kCabinet) << "a toothbrush goes onto a shelf";

    const BoSwichSprite& screen = *Live(kLightBox).Entity().GetComponent<BoSwichSprite>();
    // Kept to check that the second tap brings back this very picture, not just another one.
    const Ref<Sprite> dark = screen.sprTarget->sprite;
    Play("tap " + std::to_string(kLightBox) + "\nwait 0.3\n");
    const Ref<Sprite> lit = screen.sprTarget->sprite;
    EXPECT_NE(lit, dark);
    Shot("dentist-light-box");
    Play("tap " + std::to_string(kLightBox) + "\nwait 0.3\n");
    EXPECT_EQ(screen.sprTarget->sprite, dark);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
