#pragma once

#include "engine/core/Task.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Keeps three sections on the wheel round the one in the middle: as the wheel turns a slot further, the section
/// that is left behind goes and the next one comes in on the other side. The stored "MainSceneIndex" follows the
/// section in the middle.
class UpdateMainSceneComponent final : public BaseBehaviour {
public:
    static constexpr int kSlotDegrees = 45;

    /// `index` brought into the range of sections.
    static int GetIndex(int index);

    /// The wheel brought slot `newIndex` to the middle, coming from `direction`.
    Task<> OnIndexChanged(int newIndex, int direction);

private:
    void OnStart() override;
};

}  // namespace rt
