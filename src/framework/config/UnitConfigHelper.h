#pragma once

#include <map>

namespace rt {

/// What the unit table says about lying on surfaces.
class UnitConfigHelper {
public:
    /// From surface type to the angle, in degrees, at which the unit lies there. Empty for a unit without a row, and
    /// for a `platformAngle` that is not a JSON array such as `[{"3": 90}, {"7": -30}]`.
    static std::map<int, int> GetDict(int assetId);
};

}  // namespace rt
