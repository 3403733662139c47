/*
 * Keeps the world light's colour between a movable floor, minBright, and the ceiling _maxBright.
 * AddBright and SubBright move only the floor; the visible colour stays as it is until SetColor is
 * called.
 */
#include "framework/mainmap/GlobalLight.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace rt {

GlobalLight& GlobalLight::Inst() { return Service<GlobalLight>(); }

GlobalLight::GlobalLight() {
    Light2D& made = Object::Create("globalLight").AddComponent<Light2D>();
    made.type = LightType::kGlobal;
    made.color = kDay;
    light = made;
}

void GlobalLight::SetColor(Color value) {
    light->color = {std::clamp(value.r, minBright.r, _maxBright.r), std::clamp(value.g, minBright.g, _maxBright.g),
                    std::clamp(value.b, minBright.b, _maxBright.b), 1};
}

// With the default bounds, adding 0.0708 lifts the red floor from 0.2007 to 0.2715. The cap stops
// the floor passing the ceiling, which std::clamp in SetColor relies on.
void GlobalLight::AddBright(Color bright) {
    minBright = {std::min(minBright.r + bright.r, _maxBright.r), std::min(minBright.g + bright.g, _maxBright.g),
                 std::min(minBright.b + bright.b, _maxBright.b), 1};
}

void GlobalLight::SubBright(Color bright) {
    minBright = {std::max(minBright.r - bright.r, _minBright.r), std::max(minBright.g - bright.g, _minBright.g),
                 std::max(minBright.b - bright.b, _minBright.b), 1};
}

}  // namespace rt
