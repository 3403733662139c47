/*
 * Checks how lamps that are switched on raise the darkest colour the night may have, and how
 * lights fade. Activating a lamp adds its brightness to the minimum held by GlobalLight and
 * deactivating takes it off again; SetColor keeps the world's colour between that minimum and
 * white. The world's isSun decides whether a lamp changes the colour at once.
 */
#include <gmock/gmock.h>

#include "framework/mainmap/GlobalLight.h"
#include "framework/mainmap/Lights.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

/// A room's lamp: the lamp and, below it, its light.
class LightsTest : public EngineTest {
protected:
    LampLight& AddLamp() {
        Object& lamp = Object::Create("lamp");
        // The lamp acts when it is activated, so it stays inactive until its light is set; the
        // caller switches it on.
        lamp.SetActive(false);
        Light2D& light = Object::Create("light", lamp).AddComponent<Light2D>();
        // Off at first, so a light that is on later was switched on by its lamp.
        light.Entity().SetActive(false);
        LampLight& lampLight = lamp.AddComponent<LampLight>();
        lampLight.light = light;
        return lampLight;
    }

    // The darkest colour allowed with this many lamps: the night plus one lamp's brightness for
    // each, channel by channel, with alpha fixed at 1.
    static Color Night(int lamps) {
        const Color bright = LampLight().bright;
        return {GlobalLight::kNight.r + lamps * bright.r, GlobalLight::kNight.g + lamps * bright.g,
                GlobalLight::kNight.b + lamps * bright.b, 1};
    }

    GlobalLight& world = GlobalLight::Inst();
};

TEST_F(LightsTest, LitLampsKeepTheNightFromGettingAsDark) {
    // Night has to be set before the lamps come on, since by day they leave the colour alone.
    world.isSun = false;
    world.SetColor(GlobalLight::kNight);
    LampLight& first = AddLamp();
    LampLight& second = AddLamp();
    first.Entity().SetActive(true);
    second.Entity().SetActive(true);
    EXPECT_TRUE(Near(world.color(), Night(2))) << "switching them on at night brightens the night at once";
    world.SetColor(kBlack);
    EXPECT_TRUE(Near(world.color(), Night(2))) << "nothing darker than the night and both lamps";

    first.Entity().SetActive(false);
    second.Entity().SetActive(false);
    EXPECT_TRUE(Near(world.color(), GlobalLight::kNight));
    // Takes off more than was added, as both lamps are already out. The minimum stops at the night
    // and does not sink below it.
    world.SubBright(first.bright);
    world.SetColor(kBlack);
    EXPECT_TRUE(Near(world.color(), GlobalLight::kNight)) << "never darker than the night itself";
    // Values above 1 are cut to 1, and the alpha of 0.5 is replaced.
    world.SetColor({2, 2, 2, 0.5f});
    EXPECT_EQ(world.color(), kWhite) << "nor brighter than the day, and always opaque";
}

TEST_F(LightsTest, ALampFlashesAndFadesOutByDayWithoutChangingTheDay) {
    LampLight& lamp = AddLamp();
    lamp.Entity().SetActive(true);
    RunFrames();
    EXPECT_TRUE(lamp.light->Entity().IsActiveSelf());
    // The flash starts at white and has faded only a little after one frame, hence the wide
    // tolerance.
    EXPECT_TRUE(Near(lamp.light->color, kWhite, 0.05f));
    RunSeconds(LampLight::kFlashSeconds / 2);
    EXPECT_LT(lamp.light->color.r, 0.5f);
    RunSeconds(LampLight::kFlashSeconds / 2 + 0.1f);
    // Only the light goes off. The lamp itself is still active, so its brightness stays in the
    // minimum and counts when night comes.
    EXPECT_FALSE(lamp.light->Entity().IsActiveSelf());
    EXPECT_EQ(world.color(), kWhite);
    EXPECT_TRUE(Near(world.minBright, Night(1)));
}

TEST_F(LightsTest, ALightOfItsOwnDimsWithTheNight) {
    LightComponent& own = Object::Create("room light").AddComponent<LightComponent>();
    own.LT = own.Entity().AddComponent<Light2D>();
    own.PlayNight();
    // A little longer than the fade, so that the end colour is compared and not one on the way.
    RunSeconds(LightComponent::kFadeSeconds + 0.1f);
    EXPECT_TRUE(Near(own.LT->color, GlobalLight::kNight));
    own.PlayDay();
    RunSeconds(LightComponent::kFadeSeconds + 0.1f);
    EXPECT_TRUE(Near(own.LT->color, kWhite));
}

}  // namespace
}  // namespace rt
