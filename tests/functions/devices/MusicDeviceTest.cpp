/*
 * Follows a music box with three lamps and three tunes, where one index picks both the lamp and
 * the tune and a fourth step means off. The index is moved directly, by taps sent through the
 * function rules, or by set-up from a case parameter or a saved state. Two helpers turn lamps and
 * sound back into a number, -1 for off, so the tests can compare both with the expected step.
 */
#include <gmock/gmock.h>

#include <string>

#include "framework/units/Item.h"
#include "functions/FunctionTest.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/MusicMultifunctionPlay.h"
#include "functions/helpers/FunctionReferenceTable.h"

namespace rt {
namespace {

using fixture::Clip;

/// A music box with three lamps and three tunes.
class MusicDeviceTest : public DeviceTest {
protected:
    MusicDeviceTest() {
        for (int i = 0; i < 3; ++i) {
            Object& lamp = Object::Create("lamp " + std::to_string(i), Device());
            lamp.SetActive(false);
            shades.push_back(lamp);
        }
        device = Device().AddComponent<MusicMultifunctionPlay>();
        device->shades = shades;
        for (int i = 0; i < 3; ++i) tunes.push_back(Clip(10));
        function->SetMusic(Case::kMusicDevice, tunes);
        particles->SetActive(false);
    }

    /// The lit lamp; -1 for none.
    int Lit() const {
        int lit = -1;
        for (int i = 0; i < 3; ++i) {
            if (shades[i]->IsActiveSelf()) {
                EXPECT_EQ(lit, -1) << "one lamp at a time";
                lit = i;
            }
        }
        return lit;
    }
    /// The looping tune; -1 for silence.
    int Tune() const {
        // The unit needs an AudioSource by now, so a tap or set-up has to come first. A clip
        // outside the list would give 3, which no test expects.
        const Ref<AudioSource> source = Device().GetComponent<AudioSource>();
        if (!source->IsPlaying()) return -1;
        EXPECT_TRUE(source->IsLooping());
        return static_cast<int>(std::ranges::find(tunes, source->Clip()) - tunes.begin());
    }

    std::vector<Ref<Object>> shades;
    FunctionCompent::Clips tunes;
    Ref<MusicMultifunctionPlay> device;
};

TEST_F(MusicDeviceTest, TheLampsGoRoundWithAnOffStepAndAnIndexOutOfRangeStartsAgain) {
    EXPECT_EQ(Lit(), -1) << "none before it is set";
    for (const int lit : {0, 1, 2, -1, 0}) {
        device->SwitchNext();
        EXPECT_EQ(Lit(), lit);
    }
    // Index 3 is the off step and is kept; 4 and -1 are out of range and become 0.
    const struct { int set, index, lit; } settings[] = {{3, 3, -1}, {4, 0, 0}, {-1, 0, 0}, {2, 2, 2}};
    for (const auto& [set, index, lit] : settings) {
        device->SetIndex(set);
        EXPECT_EQ(device->Index(), index) << set;
        EXPECT_EQ(Lit(), lit) << set;
    }
}

TEST_F(MusicDeviceTest, EachTapPlaysTheNextLampsTuneWithNotesAndTheOffStepIsSilent) {
    // Starting from off, the first tap comes round to lamp 0.
    device->SetIndex(3);
    for (const int step : {0, 1, 2, -1, 0}) {
        FunctionRule::FunctionScriptPut(Device(), Case::kMusicDevice, TriggerType::kUp);
        RunFrames();
        EXPECT_EQ(Lit(), step);
        EXPECT_EQ(Tune(), step);
        EXPECT_EQ(particles->IsActiveSelf(), step >= 0) << step;
    }
    EXPECT_TRUE(Near(particles->Position(), sprites->ParticalPosition->Position()));
    const Ref<AudioSource> source = Device().GetComponent<AudioSource>();
    device->SetIndex(2);
    FunctionRule::FunctionScriptPut(Device(), Case::kMusicDevice, TriggerType::kUp);
    EXPECT_FALSE(source->Clip()) << "off, the clip is cleared";
    EXPECT_FALSE(source->IsLooping());
}

TEST_F(MusicDeviceTest, SetUpLightsTheLampOfItsStateAndPlaysItsTuneAMomentLaterARestoredOneItsSavedState) {
    Item& item = Device().AddComponent<Item>();
    // The parameter's second number counts from 1, so "0&1" means lamp 0. A restored room uses the
    // saved state, also counted from 1, unless that is 0; then the parameter decides.
    const struct {
        const char* parameter;
        bool restored;
        int saved, lit;
    } setUps[] = {
        {"0&1", false, 0, 0},   // the table's state: the first lamp
        {"0&4", false, 0, -1},  // past the last lamp: quiet
        {"0&4", true, 2, 1},    // a restored room's own state
        {"0&2", true, 0, 1},    // a save from before the state was kept
        {"0&3", false, 1, 2},   // a fresh room does not read a save
    };
    for (const auto& [parameter, restored, saved, lit] : setUps) {
        SCOPED_TRACE(parameter);
        item.data_MusicState = saved;
        FunctionReferenceTable::ChackCase(Case::kMusicDevice, parameter, Device(), restored);
        EXPECT_EQ(Lit(), lit);
        // The lamp lights at once but the tune starts later, so the sound is checked after 0.1
        // seconds.
        RunSeconds(0.1f);
        EXPECT_EQ(Tune(), lit);
        EXPECT_EQ(particles->IsActiveSelf(), lit >= 0);
    }
    // Lamp 0 is lit beforehand; a missing second part or one that is no number leaves it so.
    device->SetIndex(0);
    for (const char* malformed : {"0", "0&two"}) {
        FunctionReferenceTable::ChackCase(Case::kMusicDevice, malformed, Device(), false);
        EXPECT_EQ(Lit(), 0) << malformed << " changes nothing";
    }
}

}  // namespace
}  // namespace rt
