// The room saver reaches up to the theatre: a stage set is only lent to the room while it is shown.
#include "behaviours/props/theatre/TheaterCurtain.h"
#include "engine/core/Log.h"
#include "framework/rooms/GameDataControl.h"

namespace rt {

void GameDataControl::ResetStage() {
    const Ref<TheaterCurtain> theatre = TheaterCurtain::Inst;
    if (!theatre) return;
    log::Debug("===========>>");
    theatre->Reset();
}

}  // namespace rt
