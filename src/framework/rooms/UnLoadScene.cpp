#include "framework/rooms/UnLoadScene.h"

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/rooms/GameDataControl.h"
#include "framework/rooms/SceneManager.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/QuitRoomComponent.h"
#include "framework/ui/UIRoomFactory.h"

namespace rt {
namespace {

void ShowLeavePicture(bool shown) {
    if (const Ref<QuitRoomComponent> picture = QuitRoomComponent::Inst) picture->Entity().SetActive(shown);
}

}  // namespace

UnLoadScene& UnLoadScene::Inst() { return Service<UnLoadScene>(); }

void UnLoadScene::Run() {
    // Outside a room there is nothing to leave, and nothing to save over the room's file.
    if (!SceneManager::Inst || !SceneManager::Inst->isVisiting) return;
    log::Debug("Run");
    Leave();
    log::Debug("Runend");
}

Task<> UnLoadScene::Leave() {
    CallBack();
    log::Debug("leave: the picture");
    ShowLeavePicture(true);
    PackUp();
    log::Debug("leave: saved");
    tween::KillAll();
    UIRoomFactory::Remove();
    SceneManager::Inst->UnLoad();
    co_await SceneManager::ClearRoom();
    log::Debug("leave: cleared");
    co_await ReturnToMap();
}

void UnLoadScene::PackUp() {
    // What hangs in mid-air still belongs to the room, and has to move with it to the origin.
    GameDataControl::PutLooseUnitsInRoom();
    if (const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst) {
        panning->ResetX();
        // At once: its last update would otherwise pull the room back within its bounds.
        DestroyNow(panning);
    }
    SceneManager::Inst->Hide();
    try {
        GameDataControl::SaveData();
    } catch (const std::exception&) {
        log::Exception();
    }
    SceneManager::Inst->isVisiting = false;
}

Task<> UnLoadScene::ReturnToMap() {
    if (const Ref<LoadiongUI> loading = LoadiongUI::TT) {
        loading->SetLoadTrue();
        loading->SetText("正在加载主场景");
        loading->SetLoadFalse();
    }
    ShowLeavePicture(false);
    log::Debug("leave: the map");
    co_return;
}

}  // namespace rt
