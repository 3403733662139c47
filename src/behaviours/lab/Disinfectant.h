#pragma once

#include "engine/scene/Component.h"

namespace rt {

/// The disinfectant bottle: it gets the coloured drop that hangs at its lip while it pours, in the colour its
/// pouring case names.
class Disinfectant final : public Component {
public:
    static constexpr int kPouringCase = 27;  ///< The case whose parameter gives the drop's colour.

private:
    bool ready_ = false;

    void OnUpdate() override;
};

}  // namespace rt
