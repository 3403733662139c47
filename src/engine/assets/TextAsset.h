/*
 * An asset that holds one text, stored in its "text" field.
 */
#pragma once

#include <string>

#include "engine/scene/Asset.h"

namespace rt {

class TextAsset final : public Asset {
public:
    std::string text;

    void Fields(FieldVisitor& field) override { field("text", text); }
};

}  // namespace rt
