#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "framework/core/BaseBehaviour.h"
#include "framework/units/Unit.h"

namespace rt {

class PlatformComponent;

/// The police station's photo wall: a character in the prisoner's outfit who stands against it has a photo taken.
class PrisonPhotos final : public BaseBehaviour {
public:
    /// The dress table's place of the prisoner's outfit.
    static constexpr int kPrisonerOutfit = 261;
    static constexpr const char* kPhoto = "animation";

    Ref<SkeletonAnimation> ske;
    Ref<PlatformComponent> platformComponent;  ///< Where one stands to be photographed.

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;
    void AddToPlatform(Unit& laid, PlatformComponent&);
    void RemoveByPlatform(Unit&, PlatformComponent&) {}
};

}  // namespace rt
