#pragma once

#include "engine/render/Light2D.h"
#include "engine/scene/Object.h"

namespace rt {

/// The one light that tints the whole world, by day and by night. Lamps raise the darkest it may get.
class GlobalLight {
public:
    static constexpr Color kDay = kWhite;
    static constexpr Color kNight{0.2007f, 0.5833f, 0.7736f, 1};

    /// Made on first use, with the object "globalLight" that carries the light.
    static GlobalLight& Inst();
    GlobalLight();

    bool isSun = true;          ///< Day. It lasts the whole run, through rooms and the map.
    Color _maxBright = kDay;    ///< The brightest the light may be.
    Color _minBright = kNight;  ///< The night, and the darkest the light may be.
    Color minBright = kNight;   ///< The darkest it may be now: lit lamps raise it.

    Color color() const { return light->color; }
    /// Each of red, green and blue is kept between `minBright` and `_maxBright`; alpha is 1.
    void SetColor(Color value);

    void Reset() { minBright = _minBright; }
    /// Raises the lower bound, up to `_maxBright`.
    void AddBright(Color bright);
    /// Lowers the lower bound, down to `_minBright`.
    void SubBright(Color bright);

    /// The light itself. (A leading underscore and a capital would make a name that C++ keeps for itself.)
    Ref<Light2D> light;
};

}  // namespace rt
