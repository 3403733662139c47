#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// The clowns' platforms on the stage, which the clown bar's panel brings out while it is open.
class JokerPlatform final : public BaseBehaviour {
public:
    std::vector<Ref<Object>> platforms;  ///< The surfaces' objects.

    void Fields(FieldVisitor& field) override { field("platforms", platforms); }

    void PlatformEnable() { SetShown(true); }
    void PlatforDisable() { SetShown(false); }

private:
    void SetShown(bool shown) {
        for (const Ref<Object>& platform : platforms) {
            if (platform) platform->SetActive(shown);
        }
    }
};

}  // namespace rt
