/*
 * Builds the managers on the root object, then brings up the main map. Run adds them one by one,
 * waiting for those whose start-up is a task, and then starts Test. Test loads the sections that
 * Init's setting selects, with the loading view up and touch off until the last is in place.
 */
#include "framework/core/InitSceneStart.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/os/Prefs.h"
#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/fx/EffectsManager.h"
#include "framework/mainmap/MainSceneManager.h"
#include "framework/rooms/SceneManager.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionManager.h"
#include "functions/helpers/ActionCase.h"
#include "functions/helpers/LoopEffectCase.h"
#include "functions/synthesis/SynthesisAction.h"
#include "functions/synthesis/SynthesisManager.h"
#include "interaction/drag/ObjectMoveFunctionDetection.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/drag/TimerFunction.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/ReplacementClothingDetection.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {
namespace {

/// A section of the main map and its place on the wheel.
struct SectionAt {
    int index;
    int angle;
};

/// What `Init::gameConfigData` puts on the map at start: the whole wheel round section 0, or one section alone.
std::vector<SectionAt> SectionsAtStart(const std::string& gameConfigData) {
    // The settings count from 1 and the sections from 0, so "2" shows section 1; a lone section
    // takes angle 0.
    if (gameConfigData == "1") return {{0, 0}};
    if (gameConfigData == "2") return {{1, 0}};
    if (gameConfigData == "3") return {{2, 0}};
    return {{2, 45}, {0, 0}, {1, -45}};
}

}  // namespace

Task<> InitSceneStart::Run() {
    // In the order that the managers depend on one another.
    Object& root = Game::Scene();
    // Each awaited OnAwake finishes before the next manager is added, so later ones can count on
    // its results.
    co_await root.AddComponent<MainSceneManager>().OnAwake();
    co_await root.AddComponent<EffectsManager>().OnAwake();
    root.AddComponent<SynthesisManager>();
    co_await root.AddComponent<SceneManager>().OnAwake();
    root.AddComponent<OperationUnitComponent>();
    co_await root.AddComponent<DressConfigComponent>().OnAwake();
    root.AddComponent<FunctionManager>();
    root.AddComponent<ActionCase>();
    root.AddComponent<LoopEffectCase>();
    root.AddComponent<TimerFunction>();
    root.AddComponent<UnitManager>();
    root.AddComponent<TouchEvent>();
    root.AddComponent<ObjectMoveFunctionDetection>();
    root.AddComponent<SynthesisAction>();
    root.AddComponent<ReplacementClothingDetection>();
    // Not awaited, so the end of Run does not mean that the map is up.
    Test();
}

Task<> InitSceneStart::Test() {
    // On the whole wheel section 0 starts at angle 0, so an index left from an earlier run must
    // not survive.
    prefs::SetInt(kMainSceneIndexKey, 0);
    // Needs Run to have added TouchEvent already, since the instance is used without a check.
    TouchEvent::Inst->SetEnabled(false);
    const Ref<LoadiongUI> loading = LoadiongUI::TT;
    loading->SetLoadTrue();
    loading->SetText("正在加载主场景");
    const Ref<MainSceneManager> map = Game::Manager<MainSceneManager>();
    for (const SectionAt section : SectionsAtStart(Init::Inst->gameConfigData)) {
        co_await map->LoadAsync(section.index, section.angle);
    }
    loading->SetLoadFalse();
    TouchEvent::Inst->SetEnabled(true);
    map->Show();
    log::Debug("Start-up is complete");
}

}  // namespace rt
