#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI.h"

namespace rt {

/// The room panel "UIRoom": the controls that lie over a room.
class UIRoomFactory {
public:
    static constexpr const char* kName = "UIRoom";

    /// The panel that is showing, or a new one; nothing when it cannot be had.
    static Task<Ref<UI>> Create();
    static void Remove();
};

/// Leads the room panel's back button out of the room.
class UIRoomComponent final : public BaseBehaviour {
public:
    static inline Ref<UIRoomComponent> Inst;

    void OnBack();

private:
    void OnCreate() override;
};

}  // namespace rt
