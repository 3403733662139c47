#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/core/Text.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/FunctionSuspension.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The salon as shipped.
constexpr std::int64_t kLibrarian = 100074, kRoundGlasses = 104200, kMagician = 100076;
constexpr std::int64_t kBlueDye = 14201;
constexpr const char* kBlue = "#6bb8f5";
constexpr std::int64_t kHatRack = 14020, kVanity = 14012, kClothesHanger = 14021;
constexpr std::int64_t kPurse = 14131, kMortarboard = 14140;
constexpr std::int64_t kPartyHat = 104003, kBeanie = 104006, kCap = 104007, kWizardHat = 104009;
constexpr std::int64_t kOnTheHanger = 102140, kLibrariansOwnFolded = 103074, kLibrariansOwnHanging = 102074;
constexpr std::int64_t kOnTheOtherHanger = 102152, kOnTheOtherHangerFolded = 103152;
constexpr int kOnTheHangerPlace = 140;

/// The shipped salon, played through `playtest`'s commands. With ROUNDTOWN_SHOTS set, the script saves pictures there.
class SalonPlayTest : public PlayTest {
protected:
    SalonPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    ~SalonPlayTest() override { engine.reset(); }

    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    static Unit& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return *unit;
    }
    static bool IsLive(std::int64_t id) { return static_cast<bool>(UnitManager::Inst->GetUnitByAsset(id)); }
    static ReplacementClothingComponent& ClothesOf(std::int64_t id) {
        return *Live(id).GetComponent<ReplacementClothingComponent>();
    }
    /// The template of the unit whose surface or part holds this one.
    static std::int64_t HolderOf(std::int64_t id) {
        const Ref<Unit> holder = Live(id).Entity().Parent()->GetComponentInParent<Unit>();
        return holder ? unit_parts::TemplateIdOf(*holder) : 0;
    }

    /// The playtest's words for a point of the world: pixels from the top left of the screen.
    static std::string At(Vec2 world) {
        const Vec2 screen = Camera::Main()->WorldToScreen({world, 0});
        return std::to_string(static_cast<int>(screen.x)) + " " +
               std::to_string(static_cast<int>(screen::Height() - screen.y));
    }
    static Vec2 Middle(std::int64_t id) { return unit_parts::DragCollider(Live(id).Entity())->WorldBounds().Center(); }
    static Vec2 PartOf(std::int64_t character, std::string_view tag) {
        for (const Ref<Collider2D>& part : Live(character).Entity().GetComponentsInChildren<Collider2D>()) {
            if (part->Entity().Tag() == tag) return part->WorldBounds().Center();
        }
        throw std::runtime_error("no part " + std::string(tag));
    }
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }
    static std::string Drag(std::int64_t what, const std::string& to) {
        return "drag " + std::to_string(what) + " to " + to + "\n";
    }
    /// A finger that presses at one point, goes to another in a few steps, stays there a while and lifts.
    static std::string Hold(Vec2 from, Vec2 to, float seconds) {
        std::string script = "down " + At(from) + "\n";
        for (int step = 1; step <= 4; ++step) script += "move " + At(from + (to - from) * (step / 4.0f)) + "\n";
        return script + "wait " + std::to_string(seconds) + "\n";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(SalonPlayTest, ADyeHeldOverAHeadColoursTheHairAndGlassesComeOffIntoTheFinger) {
    Boot();
    Play("start\nenter salon\ntap " + std::to_string(kBlueDye) + "\n");

    // Held above her head, the bottle drips; she keeps the colour when it is put back on the counter.
    const Vec2 dye = Middle(kBlueDye), aboveHead = PartOf(kLibrarian, BodyPart::kHat) + Vec2(0, 1);
    Play(Hold(dye, aboveHead, 1) + Shot("salon-dyeing") + "move " + At(dye) + "\nwait 0.3\nup\nwait 1\n");
    const Color blue = *ParseColor(kBlue);
    EXPECT_EQ(Live(kLibrarian).GetComponent<HairComponent>()->hairColor, blue);
    EXPECT_EQ(ClothesOf(kLibrarian).hairFront->color, blue);

    // A press on her glasses takes them off, and the finger carries them away to the floor.
    const Vec2 glasses = ClothesOf(kLibrarian).blinder->WorldBounds().Center();
    Play(Hold(glasses, glasses + Vec2(1.8f, -1.6f), 0.2f) + "up\nwait 1\n" + Shot("salon-glasses-off"));
    EXPECT_EQ(ClothesOf(kLibrarian).blinderID, ReplacementClothingComponent::kEmptied);
    ASSERT_TRUE(IsLive(kRoundGlasses));
    EXPECT_EQ(HolderOf(kRoundGlasses), 0) << "they lie in the room";

    Play("leave\nenter salon\n");
    EXPECT_EQ(Live(kLibrarian).GetComponent<HairComponent>()->hairColor, blue);
    EXPECT_EQ(ClothesOf(kLibrarian).blinderID, ReplacementClothingComponent::kEmptied);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(SalonPlayTest, AHatTakenOffAVisitorCanBeHungOnTheRackAtOnce) {
    Boot();
    Play("start\nenter salon\ntap " + std::to_string(kMagician) + "\n");
    const std::int64_t hat = ClothesOf(kMagician).headgearID;
    ASSERT_FALSE(IsLive(hat)) << "no other hat like hers is in the room to answer for it";

    const Vec2 onHead = ClothesOf(kMagician).headgear->WorldBounds().Center();
    Play(Hold(onHead, onHead + Vec2(1.8f, -1.6f), 0.2f) + "up\nwait 1\n" + Shot("salon-hat-off"));
    ASSERT_TRUE(IsLive(hat));
    const std::optional<FunctionManager::CasePair> hangs = FunctionManager::Inst->IsTargetID(hat, kHatRack);
    ASSERT_TRUE(hangs) << "it came with its cases";
    EXPECT_EQ(hangs->CaseClick, Case::kHangOnRack);
}

TEST_F(SalonPlayTest, HatsAndBagsHangOnTheRackAndGarmentsAreTakenFromAndHungOnAHanger) {
    Boot();
    Play("start\nenter salon\ntap " + std::to_string(kHatRack) + "\n");

    // Four hats hang from the four pegs from the start. One taken off frees a peg for the next thing let go there; a
    // further one finds none free and lands on the vanity below.
    const FunctionSuspension& rack = *Live(kHatRack).GetComponent<FunctionSuspension>();
    const std::int64_t atFirst[] = {kBeanie, kPartyHat, kCap, kWizardHat};
    for (int peg = 0; peg < 4; ++peg) {
        const Unit& hat = Live(atFirst[peg]);
        EXPECT_EQ(hat.Entity().Parent(), rack.plat) << atFirst[peg];
        EXPECT_NEAR(hat.Position().x, rack.mounts[peg]->Position().x, 0.01f) << atFirst[peg];
        EXPECT_LT(hat.Position().y, rack.mounts[peg]->Position().y) << "it hangs below its peg";
    }
    Play(Drag(kBeanie, At(Live(kHatRack).Position() + Vec3(1.6f, -5.3f, 0))));
    EXPECT_NE(Live(kBeanie).Entity().Parent(), rack.plat) << "it came off";
    Play(Drag(kPurse, At(Live(kHatRack).Position() - Vec3(0, 0.1f, 0))));
    Play(Drag(kMortarboard, At(Live(kHatRack).Position() - Vec3(0, 0.1f, 0))) + "wait 0.5\n" + Shot("salon-rack"));
    // What is left moves up a peg, and the newcomer hangs last.
    const std::int64_t hung[] = {kPartyHat, kCap, kWizardHat, kPurse};
    for (int peg = 0; peg < 4; ++peg) {
        const Unit& thing = Live(hung[peg]);
        EXPECT_EQ(thing.Entity().Parent(), rack.plat) << hung[peg];
        EXPECT_NEAR(thing.Position().x, rack.mounts[peg]->Position().x, 0.01f) << hung[peg];
        EXPECT_LT(thing.Position().y, rack.mounts[peg]->Position().y) << "it hangs below its peg";
    }
    EXPECT_EQ(HolderOf(kMortarboard), kVanity);

    // A garment from a hanger is put on; her own, folded at her feet, unfolds when picked up and hangs there instead.
    Play(Drag(kOnTheHanger, std::to_string(kLibrarian)));
    EXPECT_EQ(ClothesOf(kLibrarian).dressIndex, kOnTheHangerPlace);
    Play(Drag(kLibrariansOwnFolded, std::to_string(kClothesHanger)) + Shot("salon-hanger"));
    EXPECT_FALSE(IsLive(kLibrariansOwnFolded));
    EXPECT_EQ(HolderOf(kLibrariansOwnHanging), kClothesHanger);
    // A hanger holds one garment: another let go there falls, folded, at its foot.
    Play(Drag(kOnTheOtherHanger, std::to_string(kClothesHanger)));
    EXPECT_TRUE(IsLive(kOnTheOtherHangerFolded));
    EXPECT_EQ(HolderOf(kLibrariansOwnHanging), kClothesHanger);

    Play("leave\nenter salon\n");
    const FunctionSuspension& again = *Live(kHatRack).GetComponent<FunctionSuspension>();
    for (int peg = 0; peg < 4; ++peg) {
        EXPECT_EQ(Live(hung[peg]).Entity().Parent(), again.plat) << hung[peg];
        EXPECT_NEAR(Live(hung[peg]).Position().x, again.mounts[peg]->Position().x, 0.01f) << hung[peg];
    }
    EXPECT_EQ(HolderOf(kLibrariansOwnHanging), kClothesHanger);
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
