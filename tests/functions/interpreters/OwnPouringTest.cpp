#include <gmock/gmock.h>

#include "OwnCaseTest.h"

namespace rt {
namespace {

constexpr std::int64_t kJug = 1300;          ///< Pours one way.
constexpr std::int64_t kJugOtherWay = 1301;  ///< Its second field turns it the other way.
constexpr std::int64_t kJugOddField = 1302;  ///< A second field that turns it neither way.
constexpr std::int64_t kDropper = 1303;      ///< Drips, and drips with its effect.
constexpr std::int64_t kTorch = 1304;        ///< Tilts with its effect, or with its particles.

class OwnPouringTest : public OwnCaseTest {
protected:
    OwnPouringTest() {
        for (const std::int64_t id : {kJug, kJugOtherWay, kJugOddField, kDropper, kTorch}) {
            Presentation(Template(id), 1, {"stream"});
        }
        Start({Row(kJug, "2027", "ff0000", "0"), Row(kJugOtherWay, "2027", "ff0000&1", "0"),
               Row(kJugOddField, "2027", "ff0000&2", "0"), Row(kDropper, "2028,2034", "00ff00,00ff00", "0,0"),
               Row(kTorch, "2033,2078", "0,0", "0,0")});
    }

    /// A unit with the drop picture that case set-up gives a dripping unit.
    FunctionCompent& WithDrop(std::int64_t id) {
        FunctionCompent& unit = PlaceWithCases(id);
        Object& drop = Object::Create("drop", Part(unit.Entity(), "sprite"));
        drop.AddComponent<SpriteRenderer>();
        unit.SetChildGame(drop, false);
        return unit;
    }

    static float Tilt(const FunctionCompent& unit) { return Part(unit.Entity(), "sprite").LocalEulerAngles().z; }
    static bool EffectShown(const FunctionCompent& unit) {
        return unit.GetComponent<FunctionSprite>()->Effect->IsActiveSelf();
    }
    /// The drops falling from the unit now.
    static int Drops(const FunctionCompent& unit) {
        int drops = 0;
        for (const Ref<Object>& child : unit.Entity().Children()) drops += child->Name() == "drop";
        return drops;
    }
};

TEST_F(OwnPouringTest, AJugPoursAtItsParametersAngleWhileDraggedAndStandsUpAtTheDrop) {
    const struct {
        std::int64_t id;
        float angle;
    } jugs[] = {{kJug, 30}, {kJugOtherWay, 330}, {kJugOddField, 12}};  // The last keeps the angle it had.
    for (const auto& [id, angle] : jugs) {
        FunctionCompent& jug = WithDrop(id);
        jug.SetRotateAngle(12);
        Play(jug, Case::kPourWithoutSplash, TriggerType::kDrag);
        EXPECT_NEAR(Tilt(jug), angle, 0.01f) << id;
        EXPECT_EQ(Drops(jug), 1) << id;
        EXPECT_TRUE(EffectShown(jug));
        Play(jug, Case::kPourWithoutSplash, TriggerType::kDragEnd);
        EXPECT_NEAR(Tilt(jug), 0, 0.01f);
        EXPECT_FALSE(EffectShown(jug));
    }
}

TEST_F(OwnPouringTest, ADropperStartsADropOnlyWhenTheLastOneHasFinished) {
    for (const int number : {Case::kDripHairColour, Case::kDripHairColourWithEffect}) {
        FunctionCompent& dropper = WithDrop(kDropper);
        int started = 0;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            const bool falling = dropper.IsDrippy;
            Play(dropper, number, TriggerType::kDrag);
            started += dropper.IsDrippy && !falling;
            RunFrames(1);
        }
        EXPECT_EQ(started, 2) << number << ": each drop falls for a second, and the next waits 1.5 s";
        EXPECT_NEAR(Tilt(dropper), 30, 0.01f);
        EXPECT_EQ(EffectShown(dropper), number == Case::kDripHairColourWithEffect);
        EXPECT_EQ(dropper.IsPlayingOwn(), number == Case::kDripHairColourWithEffect);
        Play(dropper, number, TriggerType::kUp);
        EXPECT_NEAR(Tilt(dropper), 0, 0.01f);
        EXPECT_FALSE(dropper.IsPlayingOwn());
    }
}

TEST_F(OwnPouringTest, ATorchTiltsWithItsEffectOrItsParticlesAndRightsItselfAtTheDrop) {
    const struct {
        int number;
        float angle;
        bool effect, particles;
    } tilts[] = {{Case::kTiltWithEffect, 30, true, false}, {Case::kTiltWithParticles, 330, false, true}};
    for (const auto& [number, angle, effect, particles] : tilts) {
        FunctionCompent& torch = PlaceWithCases(kTorch);
        const Object& sparks = *torch.GetComponent<FunctionSprite>()->AllChildGame[0];
        Play(torch, number, TriggerType::kDrag);
        Play(torch, number, TriggerType::kDrag);
        EXPECT_NEAR(Tilt(torch), angle, 0.01f) << number;
        EXPECT_EQ(EffectShown(torch), effect) << number;
        EXPECT_EQ(sparks.IsActiveSelf(), particles) << number;
        EXPECT_EQ(torch.IsPlayingOwn(), effect);
        Play(torch, number, TriggerType::kDragEnd);
        EXPECT_NEAR(Tilt(torch), 0, 0.01f);
        EXPECT_FALSE(EffectShown(torch));
        EXPECT_FALSE(sparks.IsActiveSelf());
        EXPECT_FALSE(torch.IsPlayingOwn());
    }
}

}  // namespace
}  // namespace rt
