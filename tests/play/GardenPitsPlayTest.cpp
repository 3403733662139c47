/*
 * Plays the garden by running small text scripts through a Player on a booted engine, then reads
 * the live components to see what the touches did. One touch is spread over several helpers: Pick
 * puts the finger down, CarryTo moves it, and LetGoAside lifts it. They share the finger field,
 * which holds the last aimed screen point. Screen points come from the camera, so Look has to
 * bring a pit into view before anything is aimed at it.
 */
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "behaviours/props/FlowerFloor.h"
#include "behaviours/props/Kettle.h"
#include "behaviours/props/Pit.h"
#include "behaviours/props/PitComponent.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/rooms/LoadScene.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

constexpr int kPitBed = 15300, kShovel = 15301, kPitCan = 15302, kTulipBed = 15303, kSunflowerBed = 15304,
              kHyacinthBed = 15305;
constexpr int kSeedPotatoes = 5584, kRipePotatoPlant = 5587, kPotato = 12148, kTulip = 10214, kSunflower = 10215,
              kHyacinth = 14121;

/// The shipped garden, played by touch with one finger.
class GardenPitsPlayTest : public PlayTest {
protected:
    // The window is a member and so exists before this body runs, which lets the renderer start on
    // it ahead of Boot.
    GardenPitsPlayTest() {
        Renderer::Start(window, Renderer::Pace::kOnRequest);
        Boot();
        Play("start\nenter garden\n");
    }
    // The player was built on the engine, so it goes first. Both go here, in the body, because the
    // window is destroyed right after it, while the base class would release the engine later
    // still.
    ~GardenPitsPlayTest() override {
        player.reset();
        engine.reset();
    }

    // The player is kept between calls, since a touch begun in one script goes on in the next. The
    // stream is emptied before each run, so the returned text belongs to this script alone. A
    // failing script marks the test as failed but does not stop it.
    std::string Play(const std::string& script) {
        if (!player) player = std::make_unique<Player>(*engine, out);
        std::istringstream in(script);
        std::ostringstream errors;
        out.str("");
        EXPECT_TRUE(player->Run(in, errors)) << errors.str();
        return out.str();
    }
    void EnterAgain() {
        Play("leave\nenter garden\n");
        RunSeconds(1);
    }

    // Throwing ends the test with the missing id in the message, where a null reference would be
    // dereferenced.
    static Unit& First(int asset) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(asset);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(asset));
        return *unit;
    }
    // Units hidden themselves or by a parent are left out, so a unit that exists but is switched
    // off counts as zero.
    static int Count(int asset) {
        int shown = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll())
            shown += unit && unit->assetId == asset && unit->Entity().IsActiveInHierarchy();
        return shown;
    }
    static Pit& PitAt(int index) { return *First(kPitBed).GetComponent<PitComponent>()->pits.at(index); }

    // Moves the room, not the camera. With the camera at x 2, a point at x 5 and the room at -1,
    // off is 3 and the room goes to -4. World positions taken earlier are stale afterwards, so the
    // tests ask PitAt again.
    void Look(Vec3 at) {
        const float off = at.x - Camera::Main()->Entity().Position().x;
        WolrdMoveComponent::Inst->SetPos({WolrdMoveComponent::Inst->Pos().x - off, 0, 0});
        RunFrames();
    }
    // The camera measures y from the bottom and the scripts from the top: at height 750, a y of
    // 200 becomes 550.
    static Vec2 OnScreen(Vec3 world) {
        const Vec2 point = Camera::Main()->WorldToScreen(world);
        return {point.x, float(screen::Height()) - point.y};
    }
    static Vec3 Middle(const Object& part) {
        const Vec2 middle = part.GetComponentInChildren<Collider2D>()->WorldBounds().Center();
        return {middle.x, middle.y, 0};
    }
    static std::string Line(const char* command, Vec2 point) {
        return std::string(command) + " " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)) + "\n";
    }

    void Pick(const Unit& unit) {
        finger = OnScreen(Middle(unit_parts::DragCollider(unit.Entity())->Entity()));
        Play(Line("down", finger));
    }
    /// The finger glides there, well above the pits on its way, and stays a while.
    void CarryTo(Vec3 world, float seconds) {
        const Vec2 to = OnScreen(world);
        std::string script = Line("move", {finger.x, 420.0f}) + Line("move", {to.x, 420.0f});
        // The descent is cut into eight moves so that the finger passes through the points
        // between. For a target y of 580 they are 440, 460 and so on, ending exactly on 580.
        for (int step = 1; step <= 8; ++step) script += Line("move", {to.x, 420.0f + (to.y - 420.0f) * step / 8.0f});
        Play(script + "wait " + std::to_string(seconds) + "\n");
        finger = to;
    }
    /// Carried off to the lawn clear of the pits and let go.
    void LetGoAside() {
        // Rising straight up at the finger's own x comes first, so that what is held does not
        // sweep across neighbouring pits. The field keeps its old value, so the next touch must
        // set it again, as Pick and PressAndRelease do.
        Play(Line("move", {finger.x, 420.0f}) + Line("move", {200.0f, 420.0f}) + "move 200 700\nup\nwait 1\n");
    }
    void PressAndRelease(const Object& part) {
        finger = OnScreen(Middle(part));
        Play(Line("down", finger) + "wait 0.1\n");
        LetGoAside();
    }

    Vec2 finger;
    std::ostringstream out;
    std::unique_ptr<Player> player;
    // The fixed heights and the lawn point in the scripts are pixels of this window size.
    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(GardenPitsPlayTest, APotatoIsPlantedWateredToFruitAndPickedBareAlsoAfterReEntering) {
    Look(PitAt(1).Entity().Position());
    Pick(First(kSeedPotatoes));
    CarryTo(PitAt(1).Entity().Position() + Vec3(0, 0.3f, 0), 0.2f);
    // Planted while still held, and only once.
    EXPECT_EQ(PitAt(1).State(), PlantState::Seed);
    EXPECT_EQ(PitAt(1).Planted().size(), 1u);
    EXPECT_EQ(PitAt(1).Planted().front()->assetId, Pit::kSeedling);
    LetGoAside();
    EXPECT_EQ(Count(Pit::kSeedling), 1);

    // The can held over the pit: the seed becomes a sprout at once, which grows one stage per step.
    Pick(First(kPitCan));
    CarryTo(PitAt(1).Entity().Position() + Vec3(0.72f, 1.6f, 0), 0.1f);
    EXPECT_EQ(PitAt(1).State(), PlantState::Show);
    EXPECT_EQ(Count(Pit::kSeedling), 0);
    const Kettle& can = *First(kPitCan).Entity().GetComponentInChildren<Kettle>();
    EXPECT_NEAR(can.Entity().LocalEulerAngles().z, 30, 0.01);
    EXPECT_TRUE(can.water->IsActiveSelf());
    Play("wait 4.2\n");
    LetGoAside();
    EXPECT_NEAR(can.Entity().LocalEulerAngles().z, 0, 0.01);
    EXPECT_FALSE(can.water->IsActiveSelf());
    // Stops the test here if the pit is empty, as front() on an empty list is undefined.
    ASSERT_EQ(PitAt(1).Planted().size(), 1u);
    EXPECT_EQ(PitAt(1).Planted().front()->assetId, kRipePotatoPlant);

    // Back after a visit elsewhere, the potatoes still come off one by one, and the last empties the pit.
    EnterAgain();
    Look(PitAt(1).Entity().Position());
    // Potatoes already on show are counted first, so the checks below measure the increase.
    const int potatoes = Count(kPotato);
    for (int picked = 1; picked <= 3; ++picked) {
        // Fetched anew each round because picking shortens the list: 3, then 2, then 1 left.
        const std::vector<Ref<Object>> fruit = PitAt(1).Planted().front()->GetComponent<FunctionComponent>()->MountGame;
        ASSERT_EQ(fruit.size(), 4u - picked);
        PressAndRelease(*fruit.front());
        EXPECT_EQ(Count(kPotato), potatoes + picked);
    }
    Play("wait 0.5\n");
    EXPECT_EQ(PitAt(1).State(), PlantState::Null);
    EXPECT_TRUE(PitAt(1).Planted().empty());
    EXPECT_EQ(Count(kRipePotatoPlant), 0);
}

TEST_F(GardenPitsPlayTest, AShovelHeldOverAPitFillsItInAndDigsItOutOnceASecond) {
    Look(PitAt(2).Entity().Position());
    Pick(First(kShovel));
    // Approached from above, it meets only the right-hand pit: at once, after 1 s and after 2 s.
    CarryTo(PitAt(2).Entity().Position() + Vec3(0, 0.4f, 0), 0.1f);
    // The checks fall about 0.1, 1.1 and 2.1 seconds after arrival, just past each change, so a
    // small delay does not upset them.
    EXPECT_FALSE(PitAt(2).isPit);
    EXPECT_TRUE(PitAt(2).shade->IsActiveSelf());
    Play("wait 1.0\n");
    EXPECT_TRUE(PitAt(2).isPit);
    EXPECT_FALSE(PitAt(2).shade->IsActiveSelf());
    Play("wait 1.0\n");
    EXPECT_FALSE(PitAt(2).isPit);
    LetGoAside();
    EXPECT_TRUE(PitAt(0).isPit);
}

TEST_F(GardenPitsPlayTest, ASeedLeftUnwateredIsGoneWhenTheGardenIsEnteredAgain) {
    Look(PitAt(0).Entity().Position());
    Pick(First(kSeedPotatoes));
    CarryTo(PitAt(0).Entity().Position() + Vec3(0, 0.3f, 0), 0.2f);
    LetGoAside();
    // Without a seedling here, finding none after the return would prove nothing.
    ASSERT_EQ(Count(Pit::kSeedling), 1);
    EnterAgain();
    EXPECT_EQ(Count(Pit::kSeedling), 0);
    EXPECT_TRUE(PitAt(0).Planted().empty());
    EXPECT_EQ(PitAt(0).GetCultivateId(), 0);
}

TEST_F(GardenPitsPlayTest, TheThirdFlowerOnTheBedsBringsOneBouquetAndARevisitBringsNone) {
    const auto lay = [&](int flower, int bed) {
        Play("drag " + std::to_string(flower) + " to " + std::to_string(bed) + "\nwait 0.5\n");
    };
    lay(kTulip, kTulipBed);
    lay(kSunflower, kSunflowerBed);
    EXPECT_EQ(Count(FlowerFloor::kReward), 0);
    EXPECT_TRUE(First(kTulipBed).GetComponent<FlowerFloor>()->ske->Entity().IsActiveSelf());
    lay(kHyacinth, kHyacinthBed);
    EXPECT_EQ(Count(FlowerFloor::kReward), 1);

    // Taken off and laid back, the third flower brings a second one.
    Play("drag " + std::to_string(kHyacinth) + " to 200 700\nwait 0.5\n");
    EXPECT_FALSE(First(kHyacinthBed).GetComponent<FlowerFloor>()->ske->Entity().IsActiveSelf());
    lay(kHyacinth, kHyacinthBed);
    // The first bouquet is still in the room, hence two.
    EXPECT_EQ(Count(FlowerFloor::kReward), 2);

    // The flowers that the room brings back count again, but bring nothing.
    EnterAgain();
    EXPECT_EQ(FlowerFloor::Count(), 3);
    // Both earlier bouquets are still there, and a third would show that the returning flowers had
    // been rewarded.
    EXPECT_EQ(Count(FlowerFloor::kReward), 2);
}

}  // namespace
}  // namespace rt
