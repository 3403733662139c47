#include "framework/core/InitSceneStart.h"

#include "engine/core/Log.h"
#include "engine/os/Prefs.h"
#include "framework/core/Game.h"
#include "framework/ui/LoadiongUI.h"

namespace rt {

Task<> InitSceneStart::Run() {
    Test();
    co_return;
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
