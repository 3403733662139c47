#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/lab/BoTestTube.h"
#include "behaviours/lab/BoTestTubeCup.h"
#include "behaviours/lab/BoTestTubeLamp.h"
#include "behaviours/lab/Tellurion.h"
#include "engine/core/Text.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The laboratory as shipped.
constexpr std::int64_t kCup = 4101, kCoralTube = 18100, kLeafTube = 18102, kGrapeTube = 18103, kRack = 18005;
constexpr std::int64_t kBurner = 18010, kColourMachine = 18011;
constexpr std::int64_t kGlobe = 18012, kRoundFlask = 18104, kDisinfectant = 18110, kKid = 100086;

/// The shipped laboratory, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class LaboratoryPlayTest : public ShippedRoomTest {
protected:
    LaboratoryPlayTest() : ShippedRoomTest("laboratory") {}

    static Vec2 Grip(std::int64_t id) { return unit_parts::DragCollider(Live(id).Entity())->WorldBounds().Center(); }

    /// Brings the unit into view, picks it up, carries it until its grip is at the point that `where` gives once the
    /// room has panned, and holds it there.
    void Hold(std::int64_t id, const std::function<Vec2()>& where, float seconds) {
        Play("tap " + std::to_string(id) + "\nwait 0.5\n");
        const Vec2 grip = Grip(id), to = where();
        std::string script = "down " + At(grip) + "\n";
        for (int step = 1; step <= 10; ++step) script += "move " + At(grip + (to - grip) * (step / 10.0f)) + "\n";
        Play(script + "wait " + std::to_string(seconds) + "\n");
    }
    /// Carries what the finger holds to `to` and lets it go there.
    void LetGoAt(Vec2 to) { Play("move " + At(to) + "\nup\nwait 1\n"); }

    BoTestTubeCup& Cup() { return *Live(kCup).GetComponent<BoTestTubeCup>(); }
    bool Lit() { return Live(kBurner).GetComponent<BoTestTubeLamp>()->isOpen; }
    Vec2 Mouth(std::int64_t character) {
        for (const Ref<Collider2D>& part : Live(character).Entity().GetComponentsInChildren<Collider2D>()) {
            if (part->Entity().Tag() == BodyPart::kMouth) return part->WorldBounds().Center();
        }
        throw std::runtime_error("no mouth");
    }

    /// A tube held over the cup pours its liquid in; the burner under it, lit now or before, boils it dry two seconds
    /// later. The tube goes back to its place in the rack.
    void FillAndBoil(std::int64_t tube, const std::string& shots = "") {
        const Color liquid = Live(tube).GetComponent<BoTestTube>()->color;
        const Vec2 slot = Grip(tube) - Grip(kRack);
        Hold(
            tube, [] { return Grip(kCup) + Vec2(0, 0.3f); }, 0.5f);
        EXPECT_EQ(Cup().water->color, liquid) << tube << " pours into the cup";
        if (!shots.empty()) Shot(shots + "-pouring");
        LetGoAt(Grip(kRack) + slot);
        EXPECT_FLOAT_EQ(Live(tube).Entity().LocalEulerAngles().z, 0) << "let go, it stands upright at once";
        if (!Lit()) {
            EXPECT_TRUE(Cup().isFull) << "it bubbles until the burner is lit";
            Play("tap " + std::to_string(kBurner) + "\nwait 0.2\n");
        }
        EXPECT_TRUE(Lit());
        EXPECT_FALSE(Cup().isFull) << "the flame takes the bubbles at once";
        Play("wait 2.3\n");
        if (!shots.empty()) Shot(shots + "-boiling");
        EXPECT_EQ(Cup().water->color, (Color{0, 0, 0, 0})) << "and then it has boiled away";
        Play("wait 1.5\n");
    }
};

TEST_F(LaboratoryPlayTest, ATubePoursIntoTheCupAndTheLitBurnerBoilsItDryOnEveryVisit) {
    Open();
    Shot("laboratory-bench");
    EXPECT_FALSE(Cup().isFull);

    // A tube fills the cup, which boils once the burner is lit; lit already, it boils what is poured in next.
    FillAndBoil(kCoralTube, "laboratory-cup");
    FillAndBoil(kGrapeTube);

    // Another visit, and a restart, find new units: the tubes and the burner find the new cup.
    Play("leave\nenter laboratory\nwait 1\n");
    EXPECT_FALSE(Lit()) << "the flame is not saved";
    FillAndBoil(kLeafTube);
    Restart();
    FillAndBoil(kCoralTube);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(LaboratoryPlayTest,
       AFlaskFilledAtTheColourMachineTintsWhoeverDrinksItTheDisinfectantHasItsDropAndTheGlobeSpins) {
    Open();
    const auto spout = [] {
        return Live(kColourMachine).Entity().Find("nook")->GetComponent<Collider2D>()->WorldBounds().Center();
    };
    Hold(kRoundFlask, spout, 1);
    Shot("laboratory-filled");
    const Ref<FunctionCompent> flask = Live(kRoundFlask).GetComponent<FunctionCompent>();
    ASSERT_TRUE(flask->IsFull);
    EXPECT_TRUE(flask->drinkChangeColor);
    const Color drink = flask->GetWaterColor();

    // Held under the spout again, a full flask keeps its colour.
    LetGoAt(spout() + Vec2(2.5f, -1.6f));
    Hold(kRoundFlask, spout, 1);
    EXPECT_EQ(flask->GetWaterColor(), drink);

    Play("move " + At(Mouth(kKid)) + "\nwait 1.5\nup\nwait 1.5\n");
    Shot("laboratory-tinted");
    EXPECT_EQ(Live(kKid).GetComponent<PlayerComponent>()->skinColor, drink) << "the drink colours the skin";
    EXPECT_FALSE(flask->IsFull);
    EXPECT_TRUE(Live(kRoundFlask).Entity().IsActiveInHierarchy()) << "the flask stays, to be filled again";

    // The disinfectant has its green drop ready, hidden, for when it is tipped.
    const Ref<Object> drop = Live(kDisinfectant).GetComponent<FunctionCompent>()->ChildGame;
    ASSERT_TRUE(drop);
    EXPECT_FALSE(drop->IsActiveSelf());
    EXPECT_EQ(drop->GetComponent<SpriteRenderer>()->color, *ParseColor("#7ccf6b"));

    // The globe's spin hides its picture while it turns, and gives it back.
    Play("tap " + std::to_string(kGlobe) + "\nwait 0.5\n");
    const Ref<Tellurion> globe = Live(kGlobe).GetComponent<Tellurion>();
    EXPECT_TRUE(globe->beginAnimation->Entity().IsActiveSelf());
    Shot("laboratory-globe");
    Play("wait 1\n");
    EXPECT_FALSE(globe->beginAnimation->Entity().IsActiveSelf());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
