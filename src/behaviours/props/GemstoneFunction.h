#pragma once

#include <span>
#include <string_view>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A gem's colour, which decides the slot of the gem box that it fits.
enum class GemStonType { blue = 0, green = 1, red = 2 };
std::span<const std::string_view> EnumNames(GemStonType);

/// A gem that fits a slot of the gem box. One that finds itself inside a box without having been put there (a saved
/// room brings it back there) takes its slot again.
class GemstoneFunction final : public BaseBehaviour {
public:
    GemStonType T_Color = GemStonType::blue;
    bool HadFather = false;  ///< It sits in a box.

    void Fields(FieldVisitor& field) override;

    void SetToTarget() { HadFather = true; }

private:
    void OnUpdate() override;
};

}  // namespace rt
