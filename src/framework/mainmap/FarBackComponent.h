#pragma once

#include "engine/render/Gradient.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/Item.h"

namespace rt {

/// The map's far sky, behind everything, by day or by night.
class FarBackComponent final : public ItemComponent {
public:
    static constexpr Vec3 kPlace{0, 20, 102};

    Ref<SpriteRenderer> sprBase;
    Ref<Sprite> spDay, spNight;
    Gradient gradient;  ///< Kept, not used.

    void Fields(FieldVisitor& field) override {
        field("sprBase", sprBase);
        field("spDay", spDay);
        field("spNight", spNight);
        field("gradient", gradient);
    }

    void PlayDay() { sprBase->sprite = spDay; }
    void PlayNight() { sprBase->sprite = spNight; }

private:
    void OnCreate() override { Entity().SetLocalPosition(kPlace); }
};

}  // namespace rt
