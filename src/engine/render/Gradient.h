#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace rt {

/// Colours along a stretch from 0 to 1. Stored as `{keys: [{time, color}, ...]}`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color = kWhite;

        void Fields(FieldVisitor& field) {
            field("time", time);
            field("color", color);
        }
        bool operator==(const Key&) const = default;
    };

    std::vector<Key> keys;  ///< By rising time. With none the gradient is white.

    static Gradient Solid(Color color) { return {{{0, color}}}; }
    static Gradient Between(Color from, Color to) { return {{{0, from}, {1, to}}}; }

    void Fields(FieldVisitor& field) { field("keys", keys); }
    Color Evaluate(float time) const;
    bool operator==(const Gradient&) const = default;
};

}  // namespace rt
