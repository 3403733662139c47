#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Fields.h"

// The rows of the configuration tables. A table is stored under the name of its row's type.
namespace rt {

/// What every row has.
struct IConfig {
    std::int64_t Id = 0;  ///< Unique within its table.

    void Fields(FieldVisitor& field) { field("Id", Id); }
};

/// One outfit: its two garments and its pictures.
struct DressConfig : IConfig {
    int hitch = 0;  ///< Asset id of the hanging garment.
    int fold = 0;   ///< Asset id of the folded garment.
    int body = 0;   ///< Picture id, as are the rest.
    int hand = 0;
    int foot = 0;
    int curveHand = 0;
    int curveFoot = 0;

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("hitch", hitch);
        field("fold", fold);
        field("body", body);
        field("hand", hand);
        field("foot", foot);
        field("curveHand", curveHand);
        field("curveFoot", curveFoot);
    }
};

/// The function cases of the unit whose asset id is `Id`, as three parallel comma-separated lists.
struct FixedConfig : IConfig {
    std::string type;      ///< Case codes.
    std::string music;     ///< Clip names.
    std::string casetype;  ///< Case parameters.

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("type", type);
        field("music", music);
        field("casetype", casetype);
    }
};

/// One gift of the gift belt.
struct GiftConfig : IConfig {
    int unitA = 0;      ///< Asset id of the container; 0 for none.
    std::string unitB;  ///< Asset ids of the contents, joined by '&'.

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("unitA", unitA);
        field("unitB", unitB);
    }
};

/// One hair style of a salon machine.
struct HairConfig : IConfig {
    int num = 0;      ///< Which machine: 1 or 2.
    std::string img;  ///< The picture's name.
    int order = 0;    ///< Its place in the machine's list.

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("num", num);
        field("img", img);
        field("order", order);
    }
};

/// A unit and the one that replaces it. Loaded, but no rule uses it.
struct ReplaceConfig : IConfig {
    int unit = 0;
    int createUnit = 0;

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("unit", unit);
        field("createUnit", createUnit);
    }
};

/// A raw ingredient and what it becomes, by asset id.
struct Stock2FinishedProduct : IConfig {
    int source = 0;
    int result = 0;

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("source", source);
        field("result", result);
    }
};

/// Two units and what they make together, by asset id.
struct SynthesisConfig : IConfig {
    int unitA = 0;
    int unitB = 0;
    int result = 0;

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("unitA", unitA);
        field("unitB", unitB);
        field("result", result);
    }
};

/// Settings of the unit whose asset id is `Id`.
struct UnitConfig : IConfig {
    int size = 0;  ///< Replaces the template's item size.
    int type = 0;  ///< Replaces the template's item type.
    bool isMount = false;
    std::string platformAngle;  ///< JSON; see `UnitConfigHelper::GetDict`.
    std::string inType;
    int pType = 0;
    bool isInplatform = false;

    void Fields(FieldVisitor& field) {
        IConfig::Fields(field);
        field("size", size);
        field("type", type);
        field("isMount", isMount);
        field("platformAngle", platformAngle);
        field("inType", inType);
        field("pType", pType);
        field("isInplatform", isInplatform);
    }
};

}  // namespace rt
