#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "behaviours/lab/Tellurion.h"
#include "behaviours/props/PetHead.h"
#include "behaviours/school/BoLine.h"
#include "behaviours/school/BoLinesDrawer.h"
#include "behaviours/school/BoLinesDrawerErase.h"
#include "engine/audio/AudioSource.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/MusicMultifunctionPlay.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

// The school as shipped.
constexpr std::int64_t kBoard = 22010, kEraser = 22100, kMusicBox = 22020, kGlobe = 22030;
constexpr std::int64_t kDrum = 22101, kGuitar = 22102;
constexpr std::int64_t kBackpacks[] = {22117, 22340, 22341, 22342};
constexpr std::int64_t kPegs = 22200, kHamster = 22210, kHamsterHouse = 22206;
constexpr int kLamps = 3;

/// The shipped school, played by touch. With ROUNDTOWN_SHOTS set, it saves pictures there.
class SchoolPlayTest : public ShippedRoomTest {
protected:
    SchoolPlayTest() : ShippedRoomTest("school", "wait 1\n") {}

    static Vec2 BoardMiddle() { return Middle(Part(kBoard, "board")); }
    static std::vector<Ref<BoLine>> Strokes() { return Part(kBoard, "board").GetComponentsInChildren<BoLine>(); }
    static std::vector<Vec2> Points(const BoLine& line) {
        std::vector<Vec2> world;
        for (const Vec3 point : line.lineRenderer->points) world.push_back(line.Entity().TransformPoint(point));
        return world;
    }
    /// How far the point is from the stroke's line.
    static float Distance(Vec2 point, const std::vector<Vec2>& line) {
        float nearest = 1e9f;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Vec2 along = line[i + 1] - line[i];
            const float t =
                std::clamp(glm::dot(point - line[i], along) / std::max(glm::dot(along, along), 1e-9f), 0.f, 1.f);
            nearest = std::min(nearest, glm::distance(point, line[i] + along * t));
        }
        return nearest;
    }
    /// The finger goes down at `from`, through `steps` points on the way to `to`, and lifts.
    static std::string Sweep(Vec2 from, Vec2 to, int steps = 12) {
        std::string script = "down " + At(from) + "\n";
        for (int step = 1; step <= steps; ++step)
            script += "move " + At(from + (to - from) * (step / float(steps))) + "\n";
        return script + "up\nwait 0.3\n";
    }

    /// A chalk line across the board, which the room does not pan under.
    const BoLine& DrawLine() {
        const std::size_t before = Strokes().size();
        const Vec3 room = WolrdMoveComponent::Inst->Pos();
        Play(Sweep(BoardMiddle() + Vec2(-2, 0.5f), BoardMiddle() + Vec2(2, 0.5f)));
        EXPECT_EQ(WolrdMoveComponent::Inst->Pos(), room) << "the finger draws instead of panning";
        EXPECT_TRUE(WolrdMoveComponent::Inst->IsRun()) << "and panning comes back when it lifts";
        const std::vector<Ref<BoLine>> strokes = Strokes();
        EXPECT_EQ(strokes.size(), before + 1);
        const BoLine& chalk = *strokes.back();
        EXPECT_GE(chalk.pointCount, 8);
        EXPECT_EQ(chalk.lineRenderer->gradient, Live(kBoard).GetComponent<BoLinesDrawer>()->lineColor);
        return chalk;
    }

    /// The eraser, carried from its place along the chalk line, there and back, and then to the ledge again, rubs
    /// the whole line out.
    void RubOut(const BoLine& chalk) {
        const std::vector<Vec2> line = Points(chalk);
        const Vec2 grip = unit_parts::DragCollider(Live(kEraser).Entity())->WorldBounds().Center();
        // The finger holds the eraser by its middle, where its pad rubs; the eraser catches up with it as it goes.
        std::string script = "down " + At(grip) + "\nwait 0.2\n";
        const Vec2 from = line.front() - Vec2(0.2f, 0), to = line.back() + Vec2(0.2f, 0);
        for (int step = 0; step <= 32; ++step) {
            const float along = step <= 16 ? step / 16.0f : (32 - step) / 16.0f;
            script += "move " + At(from + (to - from) * along) + "\n";
        }
        Play(script + "wait 0.2\n");
        Shot("school-rubbing");
        Play("move " + At(grip) + "\nup\nwait 1\n");

        const Ref<BoLinesDrawerErase> eraser = Live(kEraser).GetComponent<BoLinesDrawerErase>();
        const BoLine& rubbed = *Strokes().back();
        ASSERT_NE(&rubbed, &chalk);
        EXPECT_EQ(rubbed.lineRenderer->gradient, eraser->blackboardColor);
        const std::vector<Vec2> path = Points(rubbed);
        for (const Vec2 point : line) {
            EXPECT_LE(Distance(point, path), eraser->eraseWidth / 2) << "chalk left at " << point.x << " " << point.y;
        }
    }

    static bool IsBag(const Ref<Unit>& unit) { return unit && std::ranges::count(kBackpacks, unit->assetId) > 0; }
    /// How many bags the unit of template `holder` carries.
    static int BagsOn(std::int64_t holder) {
        int carried = 0;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            if (!IsBag(unit) || !unit->Entity().IsActiveInHierarchy()) continue;
            const Ref<Unit> carrier = unit->Entity().Parent()->GetComponentInParent<Unit>();
            carried += carrier && carrier->assetId == holder;
        }
        return carried;
    }

    static MusicMultifunctionPlay& Device() { return *Live(kMusicBox).GetComponent<MusicMultifunctionPlay>(); }
    /// The lit lamp; -1 for none. Its tune plays with it, and notes fly up.
    static int Lit() {
        int lit = -1;
        for (int i = 0; i < kLamps; ++i) {
            if (Device().shades[i]->IsActiveSelf()) lit = i;
        }
        const Ref<AudioSource> source = Live(kMusicBox).GetComponent<AudioSource>();
        EXPECT_EQ(source && source->IsPlaying(), lit >= 0);
        EXPECT_EQ(Part(kMusicBox, "notes").IsActiveSelf(), lit >= 0);
        return lit;
    }
};

TEST_F(SchoolPlayTest, ADrawingOnTheBoardIsRubbedOutWithTheEraserOnEveryVisit) {
    Open();
    Shot("school-board");
    EXPECT_TRUE(Strokes().empty());
    const BoLine& chalk = DrawLine();
    Shot("school-drawing");
    RubOut(chalk);
    Shot("school-rubbed");

    // Strokes are not kept; the next visit and a restart find a clean board that draws and rubs out again.
    Play("leave\nenter school\nwait 1\n");
    EXPECT_TRUE(Strokes().empty());
    RubOut(DrawLine());
    Restart();
    EXPECT_TRUE(Strokes().empty());
    RubOut(DrawLine());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(SchoolPlayTest, TheMusicBoxStepsThroughItsTunesAndKeepsTheOneItPlaysAcrossVisitsAndARestart) {
    Open();
    EXPECT_EQ(Lit(), -1) << "it comes quiet into a fresh room";
    Play("tap " + std::to_string(kMusicBox) + "\nwait 0.3\n");
    Shot("school-music");
    EXPECT_EQ(Lit(), 0);
    Play("tap " + std::to_string(kMusicBox) + "\nwait 0.3\n");
    EXPECT_EQ(Lit(), 1);

    Play("leave\nenter school\nwait 1\n");
    EXPECT_EQ(Lit(), 1) << "the second tune again";
    Restart();
    EXPECT_EQ(Lit(), 1) << "and after a restart";
    for (const int lit : {2, -1, 0, 1, 2, -1}) {
        Play("tap " + std::to_string(kMusicBox) + "\nwait 0.3\n");
        EXPECT_EQ(Lit(), lit);
    }
    Restart();
    EXPECT_EQ(Lit(), -1) << "switched off, it stays off";
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(SchoolPlayTest, TheGlobeSpinsAndTheInstrumentsPlayWithNotesFlying) {
    Open();
    Play("tap " + std::to_string(kGlobe) + "\nwait 0.4\n");
    EXPECT_TRUE(Live(kGlobe).GetComponent<Tellurion>()->beginAnimation->Entity().IsActiveSelf());
    Shot("school-globe");
    Play("wait 2\n");
    EXPECT_FALSE(Live(kGlobe).GetComponent<Tellurion>()->beginAnimation->Entity().IsActiveSelf());

    for (const std::int64_t instrument : {kDrum, kGuitar}) {
        Play("tap " + std::to_string(instrument) + "\nwait 0.3\n");
        EXPECT_TRUE(Live(instrument).GetComponent<AudioSource>()->IsPlaying()) << instrument;
        EXPECT_FALSE(Live(instrument).GetComponent<FunctionCompent>()->PlayGame.empty()) << instrument << "'s notes";
        Shot("school-instrument-" + std::to_string(instrument));
        Play("wait 3.5\n");
    }
    // Picked up and put down elsewhere, an instrument still plays.
    Play("drag " + std::to_string(kDrum) + " to 600 600\nwait 1\ntap " + std::to_string(kDrum) + "\nwait 0.3\n");
    EXPECT_TRUE(Live(kDrum).GetComponent<AudioSource>()->IsPlaying());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(SchoolPlayTest, BagsStayOnThePegsAndTheHamsterNapsInItsHouse) {
    Open();
    EXPECT_EQ(BagsOn(kPegs), 3) << "three bags hang by the door from the start";
    EXPECT_EQ(HolderOf(kHamster), kHamsterHouse);
    EXPECT_TRUE(Live(kHamster).GetComponent<PetHead>()->Sleep()) << "the hamster naps in its house";

    // The bag on the floor goes onto a free peg, and the room remembers all four there.
    Ref<Unit> loose;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (IsBag(unit) && !unit->Entity().Parent()->GetComponentInParent<Unit>()) loose = unit;
    }
    ASSERT_TRUE(loose) << "one bag lies on the floor";
    const Vec2 grip = unit_parts::DragCollider(loose->Entity())->WorldBounds().Center();
    const Vec2 pegs = unit_parts::DragCollider(Live(kPegs).Entity())->WorldBounds().Center();
    Play(Sweep(grip, pegs) + "wait 1\n");
    Shot("school-pegs");
    EXPECT_EQ(BagsOn(kPegs), 4);
    Play("leave\nenter school\nwait 1\n");
    EXPECT_EQ(BagsOn(kPegs), 4) << "after a visit elsewhere";

    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
