#pragma once

#include "engine/anim/Tween.h"
#include "engine/render/Light2D.h"
#include "framework/units/Item.h"

// Lights of the map and of the rooms that follow day and night.
namespace rt {

/// Something that glows at night: a lit window, a street lamp.
class LuminComponent final : public ItemComponent {
public:
    Ref<Object> goLight;  ///< Shown while the light is on.

    void Fields(FieldVisitor& field) override { field("goLight", goLight); }

    void OpenLight();
    void CloseLight();
};

/// A light of its own that dims at night as the world's light does.
class LightComponent final : public ItemComponent {
public:
    static constexpr float kFadeSeconds = 2;

    Ref<Light2D> LT;

    void Fields(FieldVisitor& field) override { field("LT", LT); }

    void PlayDay();
    void PlayNight();
};

/// A room's lamp: switched on, it flashes and then keeps the night from getting as dark.
class LampLight final : public ItemComponent {
public:
    static constexpr float kFlashSeconds = 10;

    Ref<Light2D> light;
    Color bright{0.0708f, 0.0708f, 0.0708f, 1};  ///< How much it lifts the night.

    void Fields(FieldVisitor& field) override {
        field("light", light);
        field("bright", bright);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
