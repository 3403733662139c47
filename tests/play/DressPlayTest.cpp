/*
 * Plays the shipped home by touch to check what characters can wear, hold and eat, and that it
 * lasts through leaving the room and restarting. Helpers turn unit ids and world points into the
 * text commands of the playtest player, which drives the running engine; the tests then read the
 * live units to see what came of it. Targets are worked out when a script's text is built, so a
 * drag that depends on an earlier one goes into a later Play call. Units are looked up afresh by
 * asset id after a room is left or the engine restarted.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>
#include <string>

#include "app/playtest/Player.h"
#include "engine/os/Window.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitParts.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "play/PlayTest.h"

namespace rt {
namespace {

// The home as shipped.
constexpr std::int64_t kGranny = 100035, kBoy = 100006, kToddler = 100032;
constexpr std::int64_t kHoodie = 102103;      ///< Hanging in the wardrobe.
// Both forms end in 035, the outfit's place in the dress table. Picking the garment up changes the
// unit from the folded asset to the hanging one.
constexpr std::int64_t kGrannysOwn = 103035;  ///< The folded form of the outfit that she starts in.
constexpr std::int64_t kGrannysOwnHanging = 102035;
constexpr std::int64_t kPartyHat = 104003, kCatMask = 104100, kHeartGlasses = 104203;
constexpr std::int64_t kWardrobe = 11013, kToothbrush = 11139, kDuck = 11141, kCookie = 11126;
// The last three digits of kHoodie, and the value dressIndex takes once the hoodie is worn.
constexpr int kHoodiePlace = 103;

/// The shipped home, played through `playtest`'s commands. With ROUNDTOWN_SHOTS set, the script saves pictures there.
class DressPlayTest : public PlayTest {
protected:
    // The window is a member of this class, so it is already built when the body of the
    // constructor runs.
    DressPlayTest() { Renderer::Start(window, Renderer::Pace::kOnRequest); }
    // The engine belongs to the base class and would otherwise outlive the window, which is
    // destroyed as soon as this body ends. Resetting it here lets it go while the window still
    // exists.
    ~DressPlayTest() override { engine.reset(); }

    // Runs a script to its end and gives back what it printed. Each call makes a new Player on the
    // same engine, so the room carries over from call to call but nothing kept in the Player does.
    // A script that fails is reported with its error text, and the test goes on.
    std::string Play(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, errors;
        Player player(*engine, out);
        EXPECT_TRUE(player.Run(in, errors)) << errors.str();
        return out.str();
    }

    // Throws when there is no such unit, which fails the test with the id named. The reference is
    // good only while the unit lives, so take a new one after a leave or a restart.
    static Unit& Live(std::int64_t id) {
        const Ref<Unit> unit = UnitManager::Inst->GetUnitByAsset(id);
        if (!unit) throw std::runtime_error("no unit of " + std::to_string(id));
        return *unit;
    }
    static bool IsLive(std::int64_t id) { return static_cast<bool>(UnitManager::Inst->GetUnitByAsset(id)); }
    static ReplacementClothingComponent& ClothesOf(std::int64_t id) {
        return *Live(id).GetComponent<ReplacementClothingComponent>();
    }

    /// The playtest's words for a point of the world: pixels from the top left of the screen.
    static std::string At(Vec2 world) {
        // The camera counts y up from the bottom while the playtest counts down from the top, so y
        // is turned over: in a window 750 high, 500 becomes 250. Fractions of a pixel are cut off.
        const Vec2 screen = Camera::Main()->WorldToScreen({world, 0});
        return std::to_string(static_cast<int>(screen.x)) + " " +
               std::to_string(static_cast<int>(screen::Height() - screen.y));
    }
    /// Where a thing is let go to come down on a character's body part: its foot a little below the part's middle.
    static std::string OnPart(std::int64_t character, std::string_view tag) {
        // Takes the first collider with the tag and reads its bounds as they are now, so the point
        // is right only for the character's present place and pose.
        for (const Ref<Collider2D>& part : Live(character).Entity().GetComponentsInChildren<Collider2D>()) {
            if (part->Entity().Tag() == tag) return At(part->WorldBounds().Center() - Vec2(0, 0.1f));
        }
        throw std::runtime_error("no part " + std::string(tag));
    }
    static std::string Shot(const std::string& name) {
        const char* folder = std::getenv("ROUNDTOWN_SHOTS");
        // Without the variable this is empty text, so it can be added to a script with no effect.
        return folder ? std::string("shot ") + folder + "/" + name + ".png\n" : "";
    }
    // The target is either an asset id or a pair of pixels from At or OnPart.
    static std::string Drag(std::int64_t what, const std::string& to) {
        return "drag " + std::to_string(what) + " to " + to + "\n";
    }

    Window window{{.size = {1334, 750}, .offscreen = true}};
};

TEST_F(DressPlayTest, InTheHomeAGrannyChangesHerClothesAndABoyDressesUpHoldsAndEatsByTouch) {
    Boot();
    Play("start\nenter home\n");

    // A garment from the wardrobe is put on; the old outfit lies folded where she stands.
    Play(Drag(kHoodie, std::to_string(kGranny)));
    EXPECT_EQ(ClothesOf(kGranny).dressIndex, kHoodiePlace);
    EXPECT_FALSE(IsLive(kHoodie));
    // Asserted, since the next line looks the unit up and would throw without it.
    ASSERT_TRUE(IsLive(kGrannysOwn));
    EXPECT_NEAR(Live(kGrannysOwn).Position().x, Live(kGranny).Position().x, 0.01f);

    // Picked up it unfolds, and it hangs in the wardrobe in the hoodie's place.
    const Unit& wardrobe = Live(kWardrobe);
    // The wardrobe has several surfaces and the rail is the second; at() throws if it is not
    // there.
    const Ref<PlatformComponent> rail = wardrobe.GetComponent<UnitPlatformComponent>()->GetAll().at(1);
    // Let go half a unit to the right of the rail's middle.
    Play(Drag(kGrannysOwn, At(rail->GetComponent<Collider2D>()->WorldBounds().Center() + Vec2(0.5f, 0))));
    EXPECT_FALSE(IsLive(kGrannysOwn));
    ASSERT_TRUE(IsLive(kGrannysOwnHanging));
    EXPECT_EQ(Live(kGrannysOwnHanging).Entity().Parent(), Ref(rail->Entity()));

    // A hat and a mask on her head.
    Play(Drag(kPartyHat, OnPart(kGranny, BodyPart::kHat)));
    Play(Drag(kCatMask, OnPart(kGranny, BodyPart::kFaceMask)) + Shot("granny-dressed-up"));
    EXPECT_EQ(ClothesOf(kGranny).headgearID, kPartyHat);
    EXPECT_EQ(ClothesOf(kGranny).faceMaskID, kCatMask);
    // The mask switches off the front hair's own object. IsActiveSelf reads just that flag, so a
    // hidden parent could not make this pass.
    EXPECT_FALSE(ClothesOf(kGranny).hairFront->Entity().IsActiveSelf());

    // Glasses, and a thing in each hand, for the boy in the bathroom.
    Play(Drag(kHeartGlasses, OnPart(kBoy, BodyPart::kBlinder)));
    Play(Drag(kToothbrush, OnPart(kBoy, BodyPart::kLeftHand)));
    Play(Drag(kDuck, OnPart(kBoy, BodyPart::kRightHand)) + Shot("boy-holding"));
    EXPECT_EQ(ClothesOf(kBoy).blinderID, kHeartGlasses);
    const HandComponent& hands = *Live(kBoy).GetComponent<HandComponent>();
    EXPECT_TRUE(hands.HadLeftTake() && hands.HadRightTake());
    // A hand that holds something shows the curved picture in place of the straight one.
    EXPECT_EQ(ClothesOf(kBoy).leftHand->sprite, ClothesOf(kBoy).curveHand);

    // The toddler eats a cookie.
    Play(Drag(kCookie, OnPart(kToddler, BodyPart::kMouth)) + "wait 1\n");
    EXPECT_FALSE(IsLive(kCookie));

    // All of it is there again after the room is left and entered once more.
    Play("leave\nenter home\n" + Shot("home-again"));
    EXPECT_EQ(ClothesOf(kGranny).dressIndex, kHoodiePlace);
    EXPECT_EQ(ClothesOf(kGranny).headgearID, kPartyHat);
    EXPECT_EQ(ClothesOf(kGranny).faceMaskID, kCatMask);
    EXPECT_FALSE(ClothesOf(kGranny).hairFront->Entity().IsActiveSelf()) << "the mask still hides the hair";
    EXPECT_EQ(ClothesOf(kBoy).blinderID, kHeartGlasses);
    // Being anywhere below the boy is enough here; which hand has the duck is not checked.
    EXPECT_TRUE(Live(kDuck).Entity().IsWithin(Live(kBoy).Entity()));
    EXPECT_EQ(Live(kGrannysOwnHanging).Entity().Parent()->GetComponentInParent<Unit>(), Ref(Live(kWardrobe)));
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DressPlayTest, GlassesWornOverAMaskShowAndComeOffFirstAndThenTheMask) {
    Boot();
    Play("start\nenter home\n");
    Play(Drag(kCatMask, OnPart(kGranny, BodyPart::kFaceMask)));
    ReplacementClothingComponent& clothes = ClothesOf(kGranny);
    ASSERT_EQ(clothes.faceMaskID, kCatMask);
    // Kept now, because blinderID changes to kEmptied once the glasses are off and the id is
    // needed to find them in the room.
    const std::int64_t glasses = clothes.blinderID;
    ASSERT_GT(glasses, 0) << "she wears her own glasses";
    // Of two siblings the one with the higher index is drawn later, and so on top.
    EXPECT_GT(clothes.blinder->Entity().SiblingIndex(), clothes.faceMask->Entity().SiblingIndex())
        << "drawn over the mask";

    // A press where the glasses sit over the mask takes the glasses, and the next one the mask.
    const auto takeOff = [&](SpriteRenderer& worn) {
        // Read from the worn piece just before the press, since the character may have shifted
        // after the last one. The whole touch is one script, from finger down to finger up.
        const Vec2 middle = worn.GetComponent<Collider2D>()->WorldBounds().Center();
        // Carried off the face, and let go on the floor beside her.
        Play("down " + At(middle) + "\nmove " + At(middle + Vec2(2, -1.2f)) + "\nwait 0.3\nup\nwait 0.5\n");
    };
    // The order matters: the mask lies under this point too, so the press proves that the upper
    // piece answers first. The mask must still be on afterwards.
    takeOff(*clothes.blinder);
    EXPECT_EQ(clothes.blinderID, ReplacementClothingComponent::kEmptied);
    EXPECT_EQ(clothes.faceMaskID, kCatMask);
    EXPECT_TRUE(IsLive(glasses)) << "in the room";
    takeOff(*clothes.faceMask);
    EXPECT_EQ(clothes.faceMaskID, ReplacementClothingComponent::kEmptied);
    EXPECT_TRUE(IsLive(kCatMask));
    // The front hair hidden by the mask comes back when the mask is taken off.
    EXPECT_TRUE(clothes.hairFront->Entity().IsActiveSelf());
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DressPlayTest, NoHandTakesAMonsterAnotherCharacterOrAChair) {
    constexpr std::int64_t kMonster = 105000, kChair = 11035;
    Boot();
    Play("start\nenter home\n");
    Play(Drag(kMonster, OnPart(kGranny, BodyPart::kRightHand)));
    Play(Drag(kToddler, OnPart(kGranny, BodyPart::kLeftHand)));
    Play(Drag(kChair, OnPart(kGranny, BodyPart::kLeftHand)));
    const HandComponent& hands = *Live(kGranny).GetComponent<HandComponent>();
    // Checked once after all three drags, so either hand having taken any of them fails here.
    EXPECT_FALSE(hands.HadLeftTake() || hands.HadRightTake());
    for (const std::int64_t id : {kMonster, kToddler, kChair}) {
        // The parent must be the root scene itself, which also rules out a landing on some piece
        // of furniture.
        EXPECT_EQ(Live(id).Entity().Parent(), Ref(GameObjectRoot::RootScene())) << id << " stands on the floor";
    }
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

TEST_F(DressPlayTest, OnePulledFromTheDrawerAndDressedUpKeepsItAllAfterARestartInTheNextRoomsDrawerAndBackHome) {
    constexpr std::int64_t kDoctor = 100000, kTeddy = 10211, kRobot = 11111;
    const auto press = [](Vec2 world) { return "down " + At(world) + "\n"; };
    // The button is found through Inst at each call, so the same lambda works in the home and
    // later in the garden, after the engine has been replaced.
    const auto tapDrawerButton = [&] {
        return press(AddPlayerViewComponent::Inst->goShowAdd->Position()) + "up\nwait 1\n";
    };
    Boot();
    Play("start\nenter home\n");
    Play(tapDrawerButton());
    // Up out of the strip by the finger, and onto the floor.
    const Vec2 held = unit_parts::DragCollider(Live(kDoctor).Entity())->WorldBounds().Center();
    std::string pull = press(held);
    // Ten small moves take the finger 1 unit left and 2.2 up from where it pressed, instead of one
    // jump.
    for (int step = 1; step <= 10; ++step) pull += "move " + At(held + Vec2(-0.1f, 0.22f) * float(step)) + "\n";
    Play(pull + "wait 0.3\nup\nwait 1\n" + tapDrawerButton());
    ASSERT_TRUE(Live(kDoctor).Entity().IsWithin(GameObjectRoot::RootScene())) << "it stands in the room";
    // Kept in the root scene's own coordinates, so that a room panned to another position later
    // still gives the same point.
    const Vec3 standing = GameObjectRoot::RootScene().InverseTransformPoint(Live(kDoctor).Position());

    Play(Drag(kTeddy, OnPart(kDoctor, BodyPart::kLeftHand)));
    Play(Drag(kRobot, OnPart(kDoctor, BodyPart::kRightHand)));
    Play(Drag(kHoodie, std::to_string(kDoctor)));
    Play(Drag(kPartyHat, OnPart(kDoctor, BodyPart::kHat)));
    Play(Drag(kCatMask, OnPart(kDoctor, BodyPart::kFaceMask)));
    Play(Drag(kHeartGlasses, OnPart(kDoctor, BodyPart::kBlinder)) + Shot("doctor-dressed-up"));
    // Reads everything again by asset id, so it can be used in the room, after a restart and in a
    // drawer alike. The trace names the stage at which a check failed.
    const auto expectAllOfIt = [&](const char* where) {
        SCOPED_TRACE(where);
        const ReplacementClothingComponent& clothes = ClothesOf(kDoctor);
        EXPECT_EQ(clothes.dressIndex, kHoodiePlace);
        EXPECT_EQ(clothes.headgearID, kPartyHat);
        EXPECT_EQ(clothes.faceMaskID, kCatMask);
        EXPECT_EQ(clothes.blinderID, kHeartGlasses);
        const HandComponent& hands = *Live(kDoctor).GetComponent<HandComponent>();
        // Gives the asset held, or 0 when the palm is empty, has more than one child, or has a
        // child that is no unit. A second thing in the same hand therefore fails the check as
        // well.
        const auto heldIn = [](const PlatformComponent& palm) {
            const std::vector<Ref<Object>> held = palm.Entity().Children();
            return held.size() == 1 && held[0]->GetComponent<Unit>() ? held[0]->GetComponent<Unit>()->assetId : 0;
        };
        EXPECT_EQ(heldIn(*hands.LeftHandPlat), kTeddy);
        EXPECT_EQ(heldIn(*hands.RightHandPlat), kRobot);
    };
    expectAllOfIt("dressed up");
    Play("leave\n");

    RestartEngine();
    // The new engine needs the renderer started on the same window before Boot, as the constructor
    // did for the first one.
    Renderer::Start(window, Renderer::Pace::kOnRequest);
    Boot();
    Play("start\nenter home\n" + Shot("doctor-after-a-restart"));
    expectAllOfIt("after a restart");
    EXPECT_TRUE(Near(GameObjectRoot::RootScene().InverseTransformPoint(Live(kDoctor).Position()), standing));

    Play("leave\nenter garden\n");
    Play(tapDrawerButton() + Shot("doctor-in-the-gardens-drawer"));
    // In a room he was not left in, he waits in the drawer's strip and not on the floor.
    EXPECT_TRUE(Live(kDoctor).Entity().IsWithin(*AddPlayerViewComponent::Inst->trContent));
    EXPECT_TRUE(Live(kDoctor).Entity().IsActiveInHierarchy()) << "shown on the open strip";
    expectAllOfIt("in the garden's drawer");

    Play("leave\nenter home\n");
    EXPECT_TRUE(Live(kDoctor).Entity().IsWithin(GameObjectRoot::RootScene()));
    // His stay in the garden's drawer must not have overwritten the spot where he stood at home.
    EXPECT_TRUE(Near(GameObjectRoot::RootScene().InverseTransformPoint(Live(kDoctor).Position()), standing));
    expectAllOfIt("home again");
    EXPECT_EQ(CountLogged(log::Level::kException, ""), 0);
}

}  // namespace
}  // namespace rt
