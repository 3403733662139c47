/*
 * Runs start-up from the first settings to the loaded configuration, then hands over to
 * InitSceneStart. OnCreate settles the log switch, the shared instance and the map setting that
 * the second half reads. StartAsync works in awaited steps, so the bundle update ends before the
 * configuration bundle is loaded.
 */
#include "framework/core/Init.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/config/ConfigComponent.h"
#include "framework/config/ConfigHelper.h"
#include "framework/core/Game.h"
#include "framework/core/GlobalConfigComponent.h"
#include "framework/core/InitSceneStart.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/UIComponent.h"

namespace rt {

void Init::OnCreate() {
    log::SetEnabled(isDebugEnabled);
    Inst = this;
    if (gameConfigData != "1" && gameConfigData != "2" && gameConfigData != "3") gameConfigData = kWholeMap;
}

Task<> Init::StartAsync() {
    try {
        Scene::Current().KeepAcrossLoads(Entity());
        // Copied across before DownloadBundle, because the bundle update goes by this flag.
        GlobalConfigComponent::Inst().isNetworking = isNetworking;
        const Ref<ResourcesComponent> resources = Game::Scene().AddComponent<ResourcesComponent>();
        Game::Scene().AddComponent<UIComponent>();

        const Ref<LoadiongUI> loading = LoadiongUI::TT;
        loading->SetLoadTrue();
        loading->SetText("正在加载配置文件");
        co_await BundleHelper::DownloadBundle();

        loading->SetPercent("");
        loading->SetText("配置完成，正在处理数据，这个过程可能需要几分钟");
        const std::string configBundle = ConfigHelper::kBundle;
        co_await resources->LoadBundle(configBundle);
        // Awaited, so that the bundle stays loaded until the configuration has finished its own
        // start.
        co_await Game::Scene().AddComponent<ConfigComponent>().OnAwake();
        resources->UnloadBundle(configBundle);

        Game::Scene().AddComponent<InitSceneStart>().Run();
    } catch (...) {
        log::Exception();
    }
}

}  // namespace rt
