#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

namespace rt {

/// One row of a main-map section: a unit and where it stands while its section is unturned.
struct MainSceneData {
    struct Vector {
        float x = 0, y = 0, z = 0;

        void Fields(FieldVisitor& field) {
            field("x", x);
            field("y", y);
            field("z", z);
        }
    };
    struct Rotation {
        float x = 0, y = 0, z = 0, w = 1;

        void Fields(FieldVisitor& field) {
            field("x", x);
            field("y", y);
            field("z", z);
            field("w", w);
        }
    };

    std::int64_t assetID = 0;
    Vector position;  ///< In the world.
    Vector scale{1, 1, 1};
    Rotation rotation;  ///< In the world.
    std::string scene;  ///< Carried only: a house's own `HouseComponent` names its room.

    void Fields(FieldVisitor& field) {
        field("assetID", assetID);
        field("position", position);
        field("scale", scale);
        field("rotation", rotation);
        field("scene", scene);
    }
};

}  // namespace rt
