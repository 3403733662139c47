#include "framework/rooms/SceneManager.h"

#include <stdexcept>

#include "engine/anim/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "framework/assets/NamedReferences.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/BackgroundComponent.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/GameDataControl.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/rooms/UnLoadScene.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/ui/LoadingComponent.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/ui/UIRoomFactory.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"

namespace rt {
namespace {

constexpr const char* kNoSuchRoom = "无法加载场景";

Object& MakeLoadingView() {
    const Ref<Object> table = resources::Load<Object>("KV");
    return Instantiate(*table->GetComponent<NamedReferences>()->Get<Object>("UILoading"));
}

/// The pixels of the room's walls, in world units.
Vec2 RoomSize() {
    const Ref<BackgroundComponent> background = BackgroundComponent::Inst;
    return Vec2(background->width, background->height) / kPixelsPerUnit;
}

}  // namespace

void SceneManager::OnCreate() {
    Inst = this;
    Engine::Current().Quitting.Subscribe(this, &SceneManager::OnQuitting);
}

Task<> SceneManager::OnAwake() {
    log::Debug("SceneManager OnAwake start");
    Inst = this;
    const Ref<Object> definitions = co_await BundleHelper::LoadAsset<Object>("SceneManager");
    const NamedReferences& rooms = *definitions->GetComponent<NamedReferences>();
    for (const std::string& name : rooms.GetAll()) {
        const Ref<TextAsset> text = rooms.Get<TextAsset>(name);
        if (!text || dict.contains(name)) {
            log::Debug("error :{}", name);
            continue;
        }
        dict[name] = Split(text->text, '\n');
    }
    log::Debug("SceneManager OnAwake end");
}

Task<> SceneManager::Load(std::string name, ProgressSink) {
    // A name that would save over a shared file, or outside the save folder, is no room either.
    if (!dict.contains(name) || Morvel::SceneHelper::IsUnfitRoomName(name)) throw std::runtime_error(kNoSuchRoom);
    log::Debug("加载场景:{}", name);
    log::Debug("SceneManager.Load========>>>{}", name);
    Scene::Current().ReleaseUnusedAssets();

    loadingView_ = MakeLoadingView();
    SetTouch(false);
    co_await UnitManager::Inst->LoadAsync(name, loadingView_->GetComponent<LoadingComponent>()->GetPgoress());
    Destroy(loadingView_);
    SetTouch(true);

    NowScene = name;
    log::Debug("生成对象>>>{}", ToText(dict.contains(name)));
    // The room is built at the origin, and drawn as one block from the start, so that nothing jumps when the surfaces
    // take their units.
    Object& room = GameObjectRoot::RootScene();
    room.SetPosition(Vec3(0));
    room.GetOrAddComponent<SortingGroup>();
    const bool isReload = GameDataControl::IsSaveScene(name);
    isVisiting = true;
    Morvel::SceneHelper::Load(isReload, name, [this, name] { return dict.at(name); });
    InstanFunctionGame(isReload);

    log::Debug("移除组件");
    RemoveComponent();
    log::Debug("添加到平台");
    tween::NewSequence(this).AppendInterval(kSurfacesWaitSeconds).AppendCallback({this, &SceneManager::AddToPlatform});
    ChangeState();

    log::Debug("更新层级");
    if (const Ref<LoadiongUI> loading = LoadiongUI::TT) loading->SetAudioFalse();
    log::Debug("生成对象结束");
    Show();

    // Without its panel the room would have no way out.
    const Ref<UI> panel = co_await UIRoomFactory::Create();
    if (!panel) throw std::runtime_error("the room panel is missing");
    const Vec2 size = RoomSize();
    Game::Scene().GetOrAddComponent<WolrdMoveComponent>().Reset(size.x, size.y);
    FitDropsTo(size);
    log::Debug("场景加载完成");
}

Task<> SceneManager::Abandon() {
    Destroy(loadingView_);
    UIRoomFactory::Remove();
    if (const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst) {
        panning->ResetX();
        DestroyNow(panning);
    }
    Hide();
    isVisiting = false;
    co_await ClearRoom();
}

Task<> SceneManager::ClearRoom() {
    co_await UnitManager::Inst->Clear();
    for (const Ref<Object>& leftover : GameObjectRoot::RootScene().Children()) Destroy(leftover);
}

void SceneManager::Show() {
    unitCamera = UnitManager::Inst->Create(AssetId::kRoomCamera);
    if (!unitCamera) throw std::runtime_error("the room camera is missing");
    unitCamera->Entity().SetParent(GameObjectPool::Parent());
    if (!BackgroundComponent::Inst) {
        log::Debug("BackgroundComponent.Inst==null");
        throw std::runtime_error("the room has no background");
    }
    const Ref<AddPlayerViewComponent> drawer = AddPlayerViewComponent::Inst;
    if (!drawer) log::Debug("AddPlayerViewComponent.Inst==null");
    const Vec2 size = RoomSize();
    CameraComponent::Inst->Reset(size.x, size.y);
    log::Debug("更新位置完毕");
    if (drawer) drawer->limit = screen::Aspect() * CameraComponent::Inst->camera->orthographicSize;

    Object& room = GameObjectRoot::RootScene();
    unitSunMoon = UnitManager::Inst->Create(AssetId::kSunMoon);
    if (unitSunMoon) {
        unitSunMoon->Entity().SetParent(room);
        if (const Ref<SunMoonComponent> sun = unitSunMoon->GetComponent<SunMoonComponent>()) sun->CreateParent();
        unitSunMoon->SetPosition(kSunMoonStart);
        BackgroundComponent::Inst->InitSunMoonPos();
    }

    // Each goes first in turn, so that the sky ends up furthest back, then the sun or moon, then the walls.
    std::vector<Ref<Object>> walls, suns, skies;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit) continue;
        Object& object = unit->Entity();
        if (object.GetComponent<BackgroundComponent>()) walls.emplace_back(object);
        // The sun or moon turns about a holder of its own, which stands among the room's things in its place.
        if (const Ref<SunMoonComponent> sun = object.GetComponent<SunMoonComponent>(); sun && sun->parent) {
            suns.push_back(sun->parent);
        }
        if (object.GetComponent<BackgroundSkyComponent>()) skies.emplace_back(object);
    }
    for (const auto* group : {&walls, &suns, &skies}) {
        for (const Ref<Object>& object : *group) object->SetAsFirstSibling();
    }
    for (const Ref<Object>& sky : skies) StopTaps(*sky);

    if (drawer) {
        drawer->Reset();
        drawer->Entity().GetOrAddComponent<SortingGroup>();
        const Vec3 at = drawer->Entity().Position();
        drawer->Entity().SetPosition({0, at.y, at.z});
    }
    EnableActionCase(true);
}

void SceneManager::Hide() {
    try {
        Scene::Current().ReleaseUnusedAssets();
        if (unitSunMoon) UnitManager::Inst->Remove(*unitSunMoon);
        if (unitCamera) UnitManager::Inst->Remove(*unitCamera);
        unitSunMoon = nullptr;
        unitCamera = nullptr;
        EnableActionCase(false);
    } catch (const std::exception& failure) {
        log::Debug("debug!!!!!!!!:{}", failure.what());
    }
}

void SceneManager::UnLoad() {
    log::Debug("SceneManager.UnLoad========>>>{}", NowScene);
    BundleHelper::UnLoadAsset(NowScene);
}

void SceneManager::OnQuitting() {
    if (!isVisiting) return;
    UnLoadScene::Inst().CallBack();
    UnLoadScene::Inst().PackUp();
}

}  // namespace rt
