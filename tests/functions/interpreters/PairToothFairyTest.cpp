/*
 * Holds and drops a tooth over the tooth fairy and checks her face, the tooth's way into her mouth
 * and the coin that may fall out. The fixture moves into the game's own scene, builds her with all
 * the parts she refers to, and adds a floor for the coin to land on. A hover sets her waiting
 * face; taking the tooth away or finishing the swallowing sets it back. What comes out depends on
 * the parameter of the tooth's case, which ToothBrings can replace.
 */
#include "PairTest.h"
#include "behaviours/props/ToothFaeryBlink.h"
#include "behaviours/props/ToothFairy.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/core/Init.h"
#include "framework/rooms/BackgroundComponent.h"
#include "interaction/drag/ObjectDragRealComponent.h"

namespace rt {
namespace {

using namespace fixture;

constexpr std::int64_t kFairy = 2200, kTooth = 2201, kCoin = 2202;
constexpr float kFloorTop = -2;

/// The tooth fairy hovering over a floor, with her eyes, her mouth and her two effects, and a tooth for her.
class PairToothFairyTest : public PairTest {
protected:
    PairToothFairyTest() {
        // In the game's own scene, where a unit that is let fall drops.
        for (const Ref<Object>& kept : Scene::Current().Root().Children()) Scene::Current().KeepAcrossLoads(*kept);
        // The objects already at the root are marked to be kept beforehand, since loading a scene
        // would otherwise take away what the base fixtures have set up.
        Scene::Current().Load(Init::kSceneName, Scene::Current().NewTemplate(Init::kSceneName));
        Object& fairy = Template(kFairy);
        Object& body = *PartOf(fairy, "sprite");
        Object& mouth = Object::Create("mouth", body);
        mouth.SetLocalPosition({0, 1, 0});
        ToothFairy& her = fairy.AddComponent<ToothFairy>();
        her.sprToothFairy = body.GetComponent<SpriteRenderer>();
        her.sprMouth = mouth.AddComponent<SpriteRenderer>();
        her.spOpenMouth = CreateAsset<Sprite>("open mouth");
        her.spCloseMouth = CreateAsset<Sprite>("shut mouth");
        her.minY = her.maxY = 0;
        ToothFaeryBlink& eyes = fairy.AddComponent<ToothFaeryBlink>();
        eyes.eyeOpen = Object::Create("eyes open", body);
        eyes.eyeClose = Object::Create("eyes shut", body);
        for (const char* effect : {"EatEffect", "CreateEffect"}) {
            AddPart(fairy, effect).AddComponent<SkeletonAnimation>().skeleton =
                LoadAsset<SkeletonData>(R"({"animations": [{"name": "go", "seconds": 1}]})");
            // Both effects start hidden, so the tests can read an active one as a sign that it was
            // started.
            PartOf(fairy, effect)->SetActive(false);
        }
        Template(kTooth);
        Template(kCoin);
        Start({Row(kFairy, "4121", "0", "0"), Row(kTooth, "5122", "2202", "0")});

        Object& walls = Object::Create("walls");
        // The walls are built while inactive and switched on last. The collider's points, the
        // "Floor" reference and the parent are then all in place before the components come to
        // life.
        walls.SetActive(false);
        Object& floor = Object::Create("Floor", walls);
        floor.SetLayer(Layer("Floor"));
        floor.AddComponent<PolygonCollider2D>().SetPoints({{-6, -3.5f}, {6, -3.5f}, {6, kFloorTop}, {-6, kFloorTop}});
        walls.AddComponent<NamedReferences>().data.push_back({"Floor", &floor});
        walls.AddComponent<BackgroundComponent>();
        walls.SetParent(GameObjectRoot::RootScene());
        walls.SetActive(true);

        fairy_ = PlaceWithCases(kFairy, {1, 2, 0}).GetComponent<ToothFairy>();
        RunFrames(1);
    }

    /// The tooth's case, with this parameter.
    void ToothBrings(const std::string& gift) { functions->Data.at(kTooth).front().CaseType = gift; }
    Object& Fairy() const { return fairy_->Entity(); }
    ToothFaeryBlink& Eyes() const { return *fairy_->GetComponent<ToothFaeryBlink>(); }
    // Both halves are required: a face that shows the shut eyes without hiding the open ones does
    // not count as shut.
    bool EyesShut() const { return Eyes().eyeClose->IsActiveSelf() && !Eyes().eyeOpen->IsActiveSelf(); }
    bool MouthOpen() const { return fairy_->sprMouth->sprite == fairy_->spOpenMouth; }

    Ref<ToothFairy> fairy_;
};

TEST_F(PairToothFairyTest, AToothHeldOverHerShutsHerEyesAndOpensHerMouthUntilItIsTakenAway) {
    Object& tooth = PlaceWithCases(kTooth, {-1, 2, 0}).Entity();
    ASSERT_TRUE(Hover(tooth, Fairy()));
    EXPECT_TRUE(EyesShut());
    EXPECT_FALSE(Eyes().isBlink) << "no blink opens them meanwhile";
    EXPECT_TRUE(MouthOpen());
    RunSeconds(0.3f);
    EXPECT_GT(tooth.LocalEulerAngles().z, 10) << "tipping toward her mouth";

    // Acting on the drag component directly stands for the tooth being taken away without a drop.
    // Her face must change back at once, as no time runs before the checks.
    tooth.GetComponent<ObjectDragRealComponent>()->Act();
    EXPECT_FALSE(EyesShut());
    EXPECT_TRUE(Eyes().isBlink);
    EXPECT_FALSE(MouthOpen());
}

TEST_F(PairToothFairyTest, ADroppedToothIsSwallowedAndWhatItBringsFallsOutBelowHerOntoTheFloor) {
    struct Gift {
        std::string parameter;
        int coins;
    };
    // Only "2202" is the id of a template here, kCoin. "a coin" is not a number and "0" names no
    // template, so both teeth are swallowed and bring nothing.
    for (const Gift& gift : {Gift{"2202", 1}, Gift{"a coin", 0}, Gift{"0", 0}}) {
        SCOPED_TRACE(gift.parameter);
        // Set before the tooth is placed, so that the tooth is given its cases with this parameter
        // already in the table.
        ToothBrings(gift.parameter);
        Object& tooth = PlaceWithCases(kTooth, {-1, 2, 0}).Entity();
        const Ref<Object> picture = PartOf(tooth, "sprite");
        // The hover opens her mouth as in a real drag. Without it the mouth would be shut all
        // along, and the check after the drop would prove nothing.
        Hover(tooth, Fairy());
        DropOn(tooth, Fairy());
        EXPECT_TRUE(PartOf(Fairy(), "EatEffect")->IsActiveSelf());
        EXPECT_FALSE(MouthOpen()) << "it goes in";
        RunSeconds(0.3f);
        EXPECT_GT(tooth.Position().x, -1) << "sliding into her mouth";
        EXPECT_LT(picture->LocalScale().x, 0.8f) << "and shrinking";

        RunSeconds(0.25f);
        EXPECT_FALSE(IsLive(tooth));
        EXPECT_EQ(picture->LocalScale(), Vec3(1)) << "a tooth from the pool comes back whole";
        EXPECT_FALSE(EyesShut());
        EXPECT_TRUE(Eyes().isBlink);
        ASSERT_EQ(CountLive(kCoin), gift.coins);
        // The example with a coin runs first, so the next one also needs its effect to have gone
        // out again. Between the two checks lie 0.5 seconds of falling and 0.55 of swallowing,
        // just over the animation's 1 second.
        EXPECT_EQ(PartOf(Fairy(), "CreateEffect")->IsActiveSelf(), gift.coins == 1);
        if (gift.coins == 0) continue;

        Unit& coin = *manager->GetUnitByAsset(kCoin);
        EXPECT_EQ(coin.Entity().Parent(), Fairy().Parent());
        EXPECT_EQ(coin.Entity().SiblingIndex(), Fairy().SiblingIndex() + 1) << "in front of her";
        RunSeconds(0.5f);
        // The x of 1 is the fairy's own, and the height is the top edge of the floor's polygon.
        EXPECT_TRUE(Near(coin.Position(), {1, kFloorTop, 0})) << "fallen onto the floor below her";
        // The coin has to go before the next example, which expects to count none.
        manager->Remove(coin);
    }
}

}  // namespace
}  // namespace rt
