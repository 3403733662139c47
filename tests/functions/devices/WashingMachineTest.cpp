#include <gmock/gmock.h>

#include "functions/FunctionTest.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/WashingMachineFunction.h"

namespace rt {
namespace {

/// The machine's animations stand at the numbers it plays them by: 0 turns the drum, 1 stops, 3 starts.
class WashingMachineTest : public DeviceTest {
protected:
    WashingMachineTest() {
        Object& device = Device();
        surfaces = Object::Create("Platform", device);
        device.GetComponent<NamedReferences>()->data.push_back({"Platform", surfaces});
        machine = device.AddComponent<WashingMachineFunction>();
        machine->EffectGame = skeleton->Entity();
    }

    std::string On(int track) const {
        const std::shared_ptr<TrackEntry> entry = skeleton->Current(track);
        return entry ? entry->name + (entry->loop ? " looping" : "") : "";
    }
    bool StillPicture() const {
        return sprite->IsActiveSelf() && DragUnderSprite() && surfaces->IsActiveSelf() && !EffectShown();
    }
    void Tap() { FunctionRule::FunctionScriptPut(Device(), Case::kWashingMachine, TriggerType::kUp); }

    Ref<Object> surfaces;
    Ref<WashingMachineFunction> machine;
};

TEST_F(WashingMachineTest, ATapStartsTheDrumAndTheNextStopsIt) {
    Tap();
    EXPECT_TRUE(machine->IsOpen);
    EXPECT_EQ(On(3), "off");
    // The animation shows in place of the picture and what lies on top; the touch area stays on the machine.
    EXPECT_TRUE(EffectShown());
    EXPECT_FALSE(sprite->IsActiveSelf());
    EXPECT_FALSE(surfaces->IsActiveSelf());
    EXPECT_EQ(drag->Parent(), Ref(Device()));

    RunSeconds(0.5f);
    EXPECT_EQ(On(0), "first looping");
    EXPECT_EQ(On(3), "");

    Tap();
    EXPECT_FALSE(machine->IsOpen);
    EXPECT_EQ(On(1), "on");
    EXPECT_EQ(On(0), "");
    RunSeconds(0.5f);
    EXPECT_TRUE(StillPicture());
}

TEST_F(WashingMachineTest, StoppedWhileStartingItStaysStill) {
    Tap();
    RunSeconds(0.2f);
    Tap();
    RunSeconds(1);
    EXPECT_TRUE(StillPicture());
    EXPECT_EQ(On(0), "");
}

TEST_F(WashingMachineTest, GivesTheLengthOfWhatItPlaysInWholeSeconds) {
    EXPECT_EQ(machine->SetPlay(0, 1, false), 2);  // 1.5 s rounds to even
    EXPECT_EQ(machine->SetPlay(2, 0, false), 0);
}

}  // namespace
}  // namespace rt
