/*
 * Looks for a gem box among the gem's parents on each update and offers itself to it, until the
 * box accepts it through `SetToTarget`.
 */
#include "behaviours/props/GemstoneFunction.h"

#include <array>

#include "behaviours/props/GemBoxFunction.h"

namespace rt {
namespace {

// Listed by enum value, blue 0, green 1 and red 2, so the two must be changed together.
constexpr std::array<std::string_view, 3> kColourNames = {"blue", "green", "red"};

}  // namespace

std::span<const std::string_view> EnumNames(GemStonType) { return kColourNames; }

void GemstoneFunction::Fields(FieldVisitor& field) {
    field("T_Color", T_Color);
    field("HadFather", HadFather);
}

void GemstoneFunction::OnUpdate() {
    if (HadFather) return;
    if (const Ref<GemBoxFunction> box = Entity().GetComponentInParent<GemBoxFunction>()) box->SetGem(Entity());
}

}  // namespace rt
