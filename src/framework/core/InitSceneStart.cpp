#include "framework/core/InitSceneStart.h"

#include "engine/core/Log.h"
#include "engine/os/Prefs.h"
#include "framework/core/Game.h"
#include "framework/rooms/SceneManager.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/units/UnitManager.h"

namespace rt {

Task<> InitSceneStart::Run() {
    co_await Game::Scene().AddComponent<SceneManager>().OnAwake();
    Game::Scene().AddComponent<UnitManager>();
    Test();
}

Task<> InitSceneStart::Test() {
    prefs::SetInt(kMainSceneIndexKey, 0);
    const Ref<LoadiongUI> loading = LoadiongUI::TT;
    loading->SetLoadTrue();
    loading->SetText("正在加载主场景");
    loading->SetLoadFalse();
    log::Debug("Start-up is complete");
    co_return;
}

}  // namespace rt
