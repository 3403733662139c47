#include "framework/rooms/UnLoadScene.h"

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/os/Prefs.h"
#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/core/InitSceneStart.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/mainmap/UpdateMainSceneComponent.h"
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
    SceneManager::LandAllInFlight();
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
    const int centre = prefs::GetInt(kMainSceneIndexKey, 0);
    const Ref<LoadiongUI> loading = LoadiongUI::TT;
    const ProgressSink progress = [loading](float done) {
        if (loading) loading->SetPercent(static_cast<int>(done * 100));
    };
    if (loading) {
        loading->SetLoadTrue();
        loading->SetText("正在加载主场景");
    }
    // No touch from the loading screen until the map is there to take it.
    SceneManager::SetTouch(false);
    log::Debug("leave: the map");
    const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>();
    const std::string layout = Init::Inst ? Init::Inst->gameConfigData : Init::kWholeMap;
    if (map && layout == Init::kWholeMap) {
        co_await map->LoadAsync(UpdateMainSceneComponent::GetIndex(centre - 1), UpdateMainSceneComponent::kSlotDegrees,
                                progress);
        co_await map->LoadAsync(UpdateMainSceneComponent::GetIndex(centre), 0, progress);
        co_await map->LoadAsync(UpdateMainSceneComponent::GetIndex(centre + 1), -UpdateMainSceneComponent::kSlotDegrees,
                                progress);
    } else if (const std::optional<int> alone = ParseInt(layout); map && alone && *alone >= 1 && *alone <= 3) {
        co_await map->LoadAsync(*alone - 1, 0);
    }
    if (loading) loading->SetLoadFalse();
    SceneManager::SetTouch(true);
    if (map) map->Show();
    ShowLeavePicture(false);
}

}  // namespace rt
