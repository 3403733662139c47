#include <gmock/gmock.h>

#include "behaviours/props/HaircutFunction.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/units/Item.h"
#include "functions/helpers/SalonMachines.h"
#include "interaction/characters/CharacterTest.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {
namespace {

constexpr std::int64_t kOtherMachine = 2032;

/// The salon's hair table: three rows of the first machine and one of the second, which starts at its second row, and
/// an adult whose hair in front of the head is also listed as "Hair". A machine's hood rests with its rim at 0.77,
/// above the zone of a chair, which only the lowered hood reaches.
class HaircutTest : public CharacterTest {
protected:
    HaircutTest() {
        std::string rows;
        for (const Json& row : {Json{{"Id", 1}, {"num", 1}, {"img", "preview-a"}, {"order", cast::kHairStyle}},
                                Json{{"Id", 2}, {"num", 2}, {"img", "preview-b"}, {"order", cast::kHairStyle}},
                                Json{{"Id", 3}, {"num", 1}, {"img", "preview-c"}, {"order", cast::kHairStyle}},
                                Json{{"Id", 4}, {"num", 1}, {"img", "preview-b"}, {"order", cast::kHairStyle}}}) {
            rows += row.dump() + '\n';
        }
        Texts tables{{"HairConfig", rows}};
        for (const char* name : {"DressConfig", "FixedConfig", "GiftConfig", "ReplaceConfig", "Stock2FinishedProduct",
                                 "SynthesisConfig", "UnitConfig"}) {
            tables.try_emplace(name);
        }
        Install("config.vbundle", HolderBundle("Config", tables));
        StartUp();
        Await(Game::Scene().AddComponent<ConfigComponent>().OnAwake());

        Object& adult = TemplateOf(cast::kAdult);
        adult.GetComponent<NamedReferences>()->data.push_back({"Hair", adult.Find("head/front")});

        chair = Object::Create("chair", GameObjectRoot::RootScene());
        chair->AddComponent<NamedReferences>().data.push_back({"Platform", Object::Create("Platform", chair)});
        Object& zone = Object::Create("hairChairBox", chair);
        BoxCollider2D& zoneArea = zone.AddComponent<BoxCollider2D>();
        zoneArea.SetSize({1, 0.1f});
        zoneArea.SetOffset({0, 0.45f});
        zoneArea.SetTrigger(true);
    }

    static Object& TemplateOf(std::int64_t id) {
        Ref<Object> found;
        UnitsAll::Inst->GetGame(id, found);
        return *found;
    }

    /// A machine of that template as a room builds it, with its cases set up.
    HaircutFunction& Machine(std::int64_t id) {
        Object& machine = Object::Create("machine " + std::to_string(id), GameObjectRoot::RootScene());
        machine.SetActive(false);
        machine.AddComponent<Item>().assetId = id;
        NamedReferences& parts = machine.AddComponent<NamedReferences>();
        for (const char* key : {"drag", "boxLeft", "boxRight"})
            parts.data.push_back({key, Object::Create(key, machine)});
        for (const char* key : {"head", "sprite"}) {
            Object& picture = Object::Create(key, machine);
            picture.AddComponent<SpriteRenderer>();
            parts.data.push_back({key, &picture});
        }
        Object& hood = *parts.Get<Object>("sprite");
        hood.SetLocalPosition({0, 0.77f, 0});
        Object& middle = Object::Create("boxMid", hood);
        BoxCollider2D& area = middle.AddComponent<BoxCollider2D>();
        area.SetSize({1.6f, 1});
        area.SetOffset({0, 0.5f});
        parts.data.push_back({"boxMid", &middle});
        machine.SetActive(true);
        salon::SetUpMachine(machine);
        if (!machine.GetComponent<HaircutFunction>()) machine.AddComponent<HaircutFunction>();
        RunFrames();
        return *machine.GetComponent<HaircutFunction>();
    }

    Unit& Seat(std::int64_t id) {
        Unit& sitter = Place(id, chair->Position());
        sitter.Entity().SetParent(chair->Find("Platform"));
        return sitter;
    }

    static void Release(HaircutFunction& machine, std::string_view button) {
        machine.GetComponent<NamedReferences>()->Get<Object>(button)->GetComponent<MouseEvent>()->MouseUp();
    }
    static std::string Preview(const HaircutFunction& machine) {
        const Ref<Sprite> shown = machine.spHead->sprite;
        return shown ? shown->Name() : "";
    }
    static float HoodY(const HaircutFunction& machine) { return machine.spMachine->Entity().LocalPosition().y; }

    Ref<Object> chair;
};

using testing::ElementsAre;

TEST_F(HaircutTest, EachMachineStepsThroughItsOwnRowsInTableOrderAndWrapsAround) {
    HaircutFunction& machine = Machine(HaircutFunction::kFirstMachine);
    EXPECT_EQ(machine.arrLength, 3);
    EXPECT_FALSE(machine.GetComponent<NamedReferences>()->Get<Object>("drag")->IsActiveSelf())
        << "the machine cannot be picked up";
    EXPECT_EQ(Preview(machine), "preview-a");

    std::vector<std::string> shown;
    for (const char* button : {"boxLeft", "boxLeft", "boxRight", "boxRight", "boxRight"}) {
        Release(machine, button);
        shown.push_back(Preview(machine));
    }
    EXPECT_THAT(shown, ElementsAre("preview-b", "preview-c", "preview-b", "preview-a", "preview-c"));

    salon::SetUpMachine(machine.Entity());
    EXPECT_EQ(machine.Entity().GetComponents<HaircutFunction>().size(), 1u) << "set up again, it keeps its machine";
}

// The second machine starts at its second row; with a single row it shows the first, and the haircut is that row's.
// A machine of another template offers nothing, and its buttons and hood change nobody.
TEST_F(HaircutTest, AMachineWithFewerRowsThanItsStartShowsTheFirstOrNothing) {
    HaircutFunction& second = Machine(HaircutFunction::kSecondMachine);
    EXPECT_EQ(second.arrLength, 1);
    EXPECT_EQ(Preview(second), "preview-b");
    EXPECT_EQ(second.CurrentIdx(), 0);
    Release(second, "boxRight");
    EXPECT_EQ(Preview(second), "preview-b");

    Unit& sitter = Seat(cast::kAdult);
    Release(second, "boxMid");
    RunSeconds(0.5f);
    EXPECT_EQ(HairOf(sitter).hairID, cast::kHairStyle);

    HaircutFunction& other = Machine(kOtherMachine);
    EXPECT_EQ(other.arrLength, 0);
    EXPECT_EQ(Preview(other), "");
    HairOf(sitter).hairID = 0;
    for (const char* button : {"boxLeft", "boxRight", "boxMid"}) Release(other, button);
    RunSeconds(0.5f);
    EXPECT_EQ(Preview(other), "");
    EXPECT_EQ(HairOf(sitter).hairID, 0);
}

TEST_F(HaircutTest, TheLoweredHoodGivesTheSitterThePreviewedStyleWithASparkle) {
    HaircutFunction& machine = Machine(HaircutFunction::kFirstMachine);
    Unit& sitter = Seat(cast::kAdult);
    Release(machine, "boxRight");
    EXPECT_EQ(HoodY(machine), 0.77f);

    Release(machine, "boxMid");
    RunSeconds(0.1f);
    EXPECT_EQ(HairOf(sitter).hairID, 0) << "not before the hood reaches the chair";
    RunSeconds(0.45f);
    EXPECT_NEAR(HoodY(machine), 0.33f, 1e-3f);
    EXPECT_EQ(HairOf(sitter).hairID, cast::kHairStyle);
    EXPECT_EQ(ShownBy(sitter, "front"), "bob-front");
    EXPECT_EQ(Playing(Effect::kGiftOpens), 1);

    RunSeconds(1.6f);
    EXPECT_NEAR(HoodY(machine), 0.77f, 1e-3f);
}

// A press while the hood is on its way starts its trip again from where it is, so that two moves never pull it at
// once: pressed again while it waits over the chair, it stays down for a whole wait from that press.
TEST_F(HaircutTest, ASecondPressRestartsTheHoodFromWhereItIs) {
    HaircutFunction& machine = Machine(HaircutFunction::kFirstMachine);
    Release(machine, "boxMid");
    RunSeconds(1);
    ASSERT_NEAR(HoodY(machine), 0.33f, 1e-3f);
    Release(machine, "boxMid");
    RunSeconds(0.8f);
    EXPECT_NEAR(HoodY(machine), 0.33f, 1e-3f) << "the first press's rise is called off";
    RunSeconds(1.4f);
    EXPECT_NEAR(HoodY(machine), 0.77f, 1e-3f);
}

TEST_F(HaircutTest, AnEmptyChairOrAThingInItGetsNoHaircut) {
    HaircutFunction& machine = Machine(HaircutFunction::kFirstMachine);
    Release(machine, "boxMid");
    RunSeconds(0.6f);
    EXPECT_EQ(Playing(Effect::kGiftOpens), 0);

    RunSeconds(1.6f);
    Seat(cast::kCup);
    Release(machine, "boxMid");
    RunSeconds(0.6f);
    EXPECT_EQ(Playing(Effect::kGiftOpens), 0);
}

}  // namespace
}  // namespace rt
