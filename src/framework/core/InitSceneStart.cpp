#include "framework/core/InitSceneStart.h"

#include "engine/core/Log.h"
#include "engine/os/Prefs.h"
#include "framework/core/Game.h"
#include "framework/fx/EffectsManager.h"
#include "framework/rooms/SceneManager.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionManager.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {

Task<> InitSceneStart::Run() {
    // In the order that the managers depend on one another.
    Object& root = Game::Scene();
    co_await root.AddComponent<EffectsManager>().OnAwake();
    co_await root.AddComponent<SceneManager>().OnAwake();
    root.AddComponent<FunctionManager>();
    root.AddComponent<UnitManager>();
    root.AddComponent<TouchEvent>();
    Test();
}

Task<> InitSceneStart::Test() {
    prefs::SetInt(kMainSceneIndexKey, 0);
    TouchEvent::Inst->SetEnabled(false);
    const Ref<LoadiongUI> loading = LoadiongUI::TT;
    loading->SetLoadTrue();
    loading->SetText("正在加载主场景");
    loading->SetLoadFalse();
    TouchEvent::Inst->SetEnabled(true);
    log::Debug("Start-up is complete");
    co_return;
}

}  // namespace rt
