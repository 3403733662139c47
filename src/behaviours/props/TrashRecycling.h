#pragma once

#include "engine/scene/Component.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

class Unit;

/// A waste bin: whatever is laid into it, save a character, is handed to the pair interpreter as its case 13, which
/// decides what the bin does with it.
class TrashRecycling final : public Component {
public:
    static constexpr int kCase = 13;

    Ref<PlatformComponent> platformComponent;  ///< The bin's surface, found when created.

    void AddToPlatform(Unit& laid, PlatformComponent& surface);

private:
    void OnCreate() override;
};

}  // namespace rt
