/*
 * Switches glowing objects on and off, fades lights between the day and night colours, and runs a
 * lamp's flash. A lamp also raises the floor of GlobalLight while it is enabled, and shifts the
 * world's present colour only when it is not day.
 */
#include "framework/mainmap/Lights.h"

#include "framework/mainmap/GlobalLight.h"

namespace rt {

void LuminComponent::OpenLight() {
    if (goLight) goLight->SetActive(true);
}

void LuminComponent::CloseLight() {
    if (goLight) goLight->SetActive(false);
}

namespace {

Tween FadeLight(Component& owner, const Ref<Light2D>& light, Color to, float seconds) {
    return tween::Value(
        owner, [light] { return light->color; }, [light](Color color) { light->color = color; }, to, seconds);
}

}  // namespace

void LightComponent::PlayDay() { FadeLight(*this, LT, GlobalLight::kDay, kFadeSeconds); }

void LightComponent::PlayNight() { FadeLight(*this, LT, GlobalLight::kNight, kFadeSeconds); }

void LampLight::OnEnable() {
    const Ref<Light2D> flash = light;
    tween::NewSequence(this)
        .AppendCallback(std::function<void()>([flash] {
            flash->Entity().SetActive(true);
            flash->color = kWhite;
        }))
        .Append(FadeLight(*this, flash, kBlack, kFlashSeconds))
        .AppendCallback(std::function<void()>([flash] { flash->Entity().SetActive(false); }));
    GlobalLight& world = GlobalLight::Inst();
    world.AddBright(bright);
    if (!world.isSun) world.SetColor(world.color() + bright);
}

void LampLight::OnDisable() {
    GlobalLight& world = GlobalLight::Inst();
    // The floor has to drop first. At night with red at 0.2715, SetColor would otherwise clamp the
    // wanted 0.2007 straight back up to 0.2715.
    world.SubBright(bright);
    if (!world.isSun) world.SetColor(world.color() - bright);
}

}  // namespace rt
