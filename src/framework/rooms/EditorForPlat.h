#pragma once

#include <string>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The id by which room layouts name a surface: its first engine id, or the one a layout gave it. The game only
/// writes it.
class EditorForPlat final : public BaseBehaviour {
public:
    std::string InstanID;

    void Fields(FieldVisitor& field) override { field("InstanID", InstanID); }
};

}  // namespace rt
