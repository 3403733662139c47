/*
 * Builds, turns, lights and takes down the sections of the map wheel. OnAwake has to finish first,
 * because it fills dict, from which LoadAsync gets its rows. LoadAsync keeps a section from being
 * built twice and leaves the work to BuildSection, which records units in maps by section index;
 * lighting, wobbling and UnLoad work from those maps. Building suspends, so an unload can run in
 * the middle of it, and the shared Loading record tells the build to stop. Show and Hide bracket
 * the camera, the wheel's components and the fixed units, and Hide unloads the sections too.
 */
#include "framework/mainmap/MainSceneManager.h"

#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/config/ConfigHelper.h"
#include "framework/mainmap/CarComponent.h"
#include "framework/mainmap/Drifters.h"
#include "framework/mainmap/FarBackComponent.h"
#include "framework/mainmap/GlobalLight.h"
#include "framework/mainmap/MainCameraComponent.h"
#include "framework/mainmap/MapMarkers.h"
#include "framework/mainmap/MorvelTransformHelper.h"
#include "framework/mainmap/Motions.h"
#include "framework/mainmap/SunMoonComponent.h"
#include "framework/mainmap/UpdateMainSceneComponent.h"
#include "framework/mainmap/WorldRotationComponent.h"
#include "framework/rooms/JumpSceneComponent.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"

namespace rt {
namespace {

constexpr const char* kSectionTables = "MainManger";

// Bundles are numbered by section index, not by section key: index 2 has the bundle "Main_2" but
// the key "102".
std::string BundleOf(int index) { return "Main_" + ToText(index); }

template <class T>
void DestroyAll(Object& object) {
    for (const Ref<T>& component : object.GetComponents<T>()) DestroyNow(component);
}

}  // namespace

Task<> MainSceneManager::OnAwake() {
    log::Debug("MainSceneManager OnAwake start");
    const Ref<Object> tables = co_await BundleHelper::LoadAsset<Object>(kSectionTables);
    const NamedReferences& sections = *tables->GetComponent<NamedReferences>();
    for (const std::string& key : sections.GetAll()) {
        const Ref<TextAsset> text = sections.Get<TextAsset>(key);
        if (!text) throw std::runtime_error(std::string(kSectionTables) + " has no text " + key);
        std::vector<MainSceneData>& rows = dict[key];
        // Each line of the text is parsed as a row of its own. Blank lines, such as the one after
        // a final line break, are dropped before they reach the parser.
        for (const std::string& line : Split(text->text, '\n')) {
            if (!Trim(line).empty()) rows.push_back(ConfigHelper::ToObject<MainSceneData>(line));
        }
    }
    log::Debug("MainSceneManager OnAwake end");
}

// An index that is not loaded gives null, so callers such as PlaceSection can test the result
// instead of asking sceneDict first.
Ref<Object> MainSceneManager::operator[](int index) const {
    const auto root = sceneDict.find(index);
    return root == sceneDict.end() ? nullptr : root->second;
}

Task<> MainSceneManager::LoadAsync(int index, int angle, ProgressSink progress) {
    const std::string key = ToText(index + kFirstSectionKey);
    if (!dict.contains(key)) throw std::runtime_error("加载场景失败：" + key);
    log::Debug("场景 {} 已加载", index);
    // This test has to come before the one on sceneDict. BuildSection enters the root there before
    // it places the rows, so with the order reversed a second caller would return while the
    // section is still half built.
    if (const auto running = loading_.find(index); running != loading_.end()) {
        log::Debug("场景 {} 已存在", index);
        // The task is held in a local because the entry in loading_ is erased before the waiter
        // goes on. The wait also ends when the first load throws or is cancelled, so returning
        // from here does not prove that the section stands.
        const Task<> built = running->second->done.GetTask();
        co_await built;
        co_return;
    }
    if (sceneDict.contains(index)) {
        log::Debug("场景 {} 已存在", index);
        co_return;
    }
    const auto loading = std::make_shared<Loading>();
    loading_[index] = loading;
    const auto finish = [this, index, loading] {
        // After an unload, a new load of the same index may already have its own entry here.
        // Comparing the records keeps the old load from erasing the new one's entry.
        if (const auto entry = loading_.find(index); entry != loading_.end() && entry->second == loading) {
            loading_.erase(entry);
        }
        loading->done.Complete();
    };
    try {
        co_await BuildSection(index, angle, std::move(progress), loading);
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

Task<> MainSceneManager::BuildSection(int index, int angle, ProgressSink progress, std::shared_ptr<Loading> loading) {
    const std::string key = ToText(index + kFirstSectionKey);
    log::Debug("加载>{}", key);
    log::Debug("MainSceneManager.LoadAsync========>>>{}", BundleOf(index));
    co_await UnitManager::Inst->LoadAsync(BundleOf(index), std::move(progress));
    log::Debug("unitManager.LoadAsync+完成");
    // An unload or a room entry may have come meanwhile: then nothing of this section may stay behind.
    if (loading->cancelled) co_return;

    Object& made = Object::Create(key);
    made.SetParent(GameObjectRoot::RootMainScene(), Keep::kWorldPose);
    made.SetPosition({0, 0, 0});
    const Ref<Object> root = made;
    sceneDict[index] = root;
    unitDict[index].clear();
    houseDict[index].clear();
    wayLightDict[index].clear();
    wobbleDict[index].clear();
    holderDict[index].clear();

    // The rows are copied, so the loop does not depend on dict while it is suspended.
    const std::vector<MainSceneData> rows = dict.at(key);
    for (const MainSceneData& row : rows) {
        const Ref<Unit> unit = UnitManager::Inst->Create(row.assetID);
        // A row whose unit cannot be created is skipped, and the rest of the section is still
        // built.
        if (!unit) continue;
        // Listed at once, so that an unload during the pause below takes it away too.
        unitDict[index].push_back(unit);
        unit->Entity().SetParent(root, Keep::kWorldPose);
        unit->SetPosition({row.position.x, row.position.y, row.position.z});
        unit->SetRotation(Quat(row.rotation.w, row.rotation.x, row.rotation.y, row.rotation.z));
        unit->SetLocalScale({row.scale.x, row.scale.y, row.scale.z});
        co_await LoadingPause();
        // The unload that cancelled this build has already removed the listed units and destroyed
        // the root, so neither may be touched after this point.
        if (loading->cancelled) co_return;
        PlaceRow(index, *root, *unit, row, angle);
    }

    std::vector<Ref<JumpComponent>> jumpers;
    for (const Ref<HouseComponent>& house : houseDict[index]) {
        // Houses without a JumpComponent are left out, so the sequence may be shorter than the
        // list of houses.
        if (const Ref<JumpComponent> jumper = house ? house->GetComponent<JumpComponent>() : nullptr) {
            jumpers.push_back(jumper);
        }
    }
    // An endless sequence with nothing in it would never let a frame end.
    if (!jumpers.empty()) {
        Sequence jumps = tween::NewSequence(this);
        for (const Ref<JumpComponent>& jumper : jumpers) jumps.Append(jumper->PlayJumpCallBack());
        jumps.SetLoops(kEndless);
        seqJumpDict[index] = jumps;
    }

    // The root is turned only after its units are placed. The rows give world poses for an
    // unturned section and parenting keeps the world pose, so turning first would leave the units
    // at their unturned places.
    root->SetLocalEulerAngles({0, 0, static_cast<float>(angle)});
    // It shows the time of day like the rest: on at night, and off by day even if its units were lit when they went
    // back to their pools.
    SwitchSectionLights(index, !GlobalLight::Inst().isSun, 0);
    log::Debug("加载>{}完成", key);
}

// Runs once for each unit, while the root is still unturned. It files the unit in the maps that
// lighting, wobbling and jumping read later, and starts its motion. Whatever is started here needs
// its counterpart in UnLoad, or the unit would go back to its pool still moving.
void MainSceneManager::PlaceRow(int index, Object& root, Unit& unit, const MainSceneData& row, int angle) {
    KeepStill(unit);
    if (const Ref<WobbleComponent> wobble = unit.GetComponent<WobbleComponent>()) wobbleDict[index].push_back(wobble);
    // There is one far house for each section: a later row that has one replaces the earlier
    // entry.
    if (const Ref<FarHouseComponent> farHouse = unit.GetComponent<FarHouseComponent>()) farHouseDict[index] = farHouse;
    if (const Ref<HouseComponent> house = unit.GetComponent<HouseComponent>()) {
        // A unit that comes from its pool may still carry this component from an earlier load.
        // Adding a second would hang another set of touch handlers on the house.
        if (!unit.GetComponent<JumpSceneComponent>())
            unit.Entity().AddComponent<JumpSceneComponent>().scene = house->sceneName;
        houseDict[index].push_back(house);
    }
    if (const Ref<WayLightComponent> wayLight = unit.GetComponent<WayLightComponent>()) {
        wayLightDict[index].push_back(wayLight);
    }
    if (const Ref<AutoSwingComponent> swing = unit.GetComponent<AutoSwingComponent>()) {
        swing->SetRotation(Quat(row.rotation.w, row.rotation.x, row.rotation.y, row.rotation.z));
        swing->PlaySwing();
    }
    const Ref<LeafComponent> leaf = unit.GetComponent<LeafComponent>();
    const Ref<FlyComponent> flier = unit.GetComponent<FlyComponent>();
    if (leaf) leaf->PlayLeaf();
    if (flier) flier->PlayFly();
    if (leaf || flier) {
        // It goes round the hub on a holder of its own, outside the section.
        Object& holder = Object::Create(ToText(row.assetID));
        holder.SetParent(GameObjectRoot::RootMainScene(), Keep::kWorldPose);
        // The unit joins the holder while both are unturned, and the holder is turned afterwards.
        // That carries the unit round by `angle`, just as the root later carries the units that
        // stay on it.
        unit.Entity().SetParent(holder, Keep::kWorldPose);
        if (leaf) leaf->SetParent(holder, static_cast<float>(angle));
        if (flier) flier->SetParent(holder, static_cast<float>(angle));
        holder.SetLocalEulerAngles({0, 0, static_cast<float>(angle)});
        holderDict[index].push_back(holder);
    } else {
        unit.Entity().SetParent(root, Keep::kWorldPose);
    }
    if (const Ref<CarComponent> car = unit.GetComponent<CarComponent>()) car->PlayMove();
}

void MainSceneManager::UnLoad(int index) {
    // The build is cancelled before anything is taken down, so that it places no further rows when
    // it resumes.
    StopLoading(index);
    const auto found = sceneDict.find(index);
    // A load cancelled before its root was made ends here, since it has not yet filled any of the
    // maps below.
    if (found == sceneDict.end()) return;
    log::Debug("卸载：{}", index + kFirstSectionKey);
    for (const Ref<Unit>& unit : unitDict[index]) {
        if (!unit) continue;
        // Motions are stopped while the unit is still in use here; otherwise they would go on
        // moving it in its pool or in its next place.
        if (const Ref<AutoSwingComponent> swing = unit->GetComponent<AutoSwingComponent>()) swing->StopSwing();
        if (const Ref<LeafComponent> leaf = unit->GetComponent<LeafComponent>()) leaf->StopLeaf();
        if (const Ref<FlyComponent> flier = unit->GetComponent<FlyComponent>()) flier->StopFly();
        if (const Ref<CarComponent> car = unit->GetComponent<CarComponent>()) car->StopMove();
        UnitManager::Inst->Remove(*unit);
    }
    // The jump sequence loops without end, so it has to be killed; it would not finish by itself
    // once the houses are gone.
    if (const auto jumps = seqJumpDict.find(index); jumps != seqJumpDict.end()) jumps->second.Kill();
    // The holders are emptied by now: the units went back to their pools.
    for (const Ref<Object>& holder : holderDict[index]) Destroy(holder);
    unitDict.erase(index);
    houseDict.erase(index);
    wayLightDict.erase(index);
    wobbleDict.erase(index);
    // BuildSection clears the other maps for its index, but not farHouseDict or seqJumpDict.
    // Without these erasures, a section loaded again without a far house or jumpers would keep the
    // old entries.
    farHouseDict.erase(index);
    seqJumpDict.erase(index);
    holderDict.erase(index);
    Destroy(found->second);
    sceneDict.erase(found);
    log::Debug("MainSceneManager.UnLoad========>>>{}", BundleOf(index));
    // The bundle is released last, when the units and the root made for this section have been
    // given up.
    BundleHelper::UnLoadAsset(BundleOf(index));
}

void MainSceneManager::StopLoading(int index) {
    const auto running = loading_.find(index);
    if (running == loading_.end()) return;
    // This copy keeps the record alive after its entry is erased. The entry goes before the task
    // is completed, so whoever resumes no longer finds the cancelled load in loading_.
    const std::shared_ptr<Loading> loading = running->second;
    loading_.erase(running);
    loading->cancelled = true;
    loading->done.Complete();
}

void MainSceneManager::UnLoadAll() {
    // The indices are gathered first because UnLoad erases from both maps, which would break a
    // loop over them. A section in the middle of its build can be in both and so be listed twice;
    // the second UnLoad finds nothing and returns.
    std::vector<int> indices;
    for (const auto& [index, loading] : loading_) indices.push_back(index);
    for (const auto& [index, root] : sceneDict) indices.push_back(index);
    for (const int index : indices) UnLoad(index);
}

void MainSceneManager::PlaceSection(int index, float angle) {
    const Ref<Object> root = (*this)[index];
    if (!root) return;
    const float before = root->LocalEulerAngles().z;
    Morvel::TransformHelper::RotateZ(*root, angle);
    // The turn is measured from the angles read back, after RotateZ has changed a negative one.
    // Moving a section from 0 to -45 stores 315, so the turn is 315; a leaf holder at 100 then
    // goes to 415, which wraps to 55, that is 45 degrees back.
    const float turn = root->LocalEulerAngles().z - before;
    // Leaves drift slowly and belong beside their section; fliers circle the whole wheel and keep their way.
    for (const Ref<Object>& holder : holderDict[index]) {
        const Ref<LeafComponent> leaf =
            holder ? holder->GetComponentInChildren<LeafComponent>(Inactive::kInclude) : nullptr;
        if (!leaf) continue;
        leaf->SetParent(holder, Wrap(leaf->parentAngle + turn, 360));
        holder->SetLocalEulerAngles({0, 0, leaf->parentAngle});
    }
}

void MainSceneManager::Show() {
    Object& wheel = GameObjectRoot::RootMainScene();
    // Each showing starts from an unturned wheel, whatever turn the last one left on it.
    wheel.SetLocalEulerAngles({0, 0, 0});
    MainCameraComponent::Inst().Show();
    wheel.AddComponent<WorldRotationComponent>();
    wheel.AddComponent<UpdateMainSceneComponent>();
    LoadBase();
    log::Debug("ShowEnd-------------");
}

// The fixed units hang under the pool's parent and not under the wheel, so turning the wheel does
// not carry them along. A unit that cannot be created leaves its member null, which SwitchLights
// and Hide test for.
void MainSceneManager::LoadBase() {
    UnitManager& units = *UnitManager::Inst;
    if ((unitBack = units.Create(kFarBack))) {
        const Ref<FarBackComponent> sky = unitBack->GetComponent<FarBackComponent>();
        (sky ? sky->Entity() : unitBack->Entity()).SetParent(GameObjectPool::Parent(), Keep::kWorldPose);
    }
    log::Debug("LoadBase 111======");
    if ((unitSun = units.Create(kSunMoon))) {
        if (const Ref<SunMoonComponent> sun = unitSun->GetComponent<SunMoonComponent>()) {
            // The sun may come back from its pool with the subscriptions of an earlier showing.
            // Clearing them first keeps one sunset from switching the lights twice.
            sun->openLightCallBack.Clear();
            sun->openLightCallBack.Subscribe(this, &MainSceneManager::OpenLights);
            sun->closeLightCallBack.Clear();
            sun->closeLightCallBack.Subscribe(this, &MainSceneManager::CloseLights);
            unitSun->Entity().SetParent(GameObjectPool::Parent(), Keep::kWorldPose);
            unitSun->SetLocalPosition(kSunMoonPlace);
            sun->CreateParent();
        }
    }
    log::Debug("LoadBase 222======");
    if ((unitReturn = units.Create(kReturnButton))) {
        unitReturn->Init(false);
        unitReturn->Entity().SetParent(GameObjectPool::Parent(), Keep::kWorldPose);
        unitReturn->SetPosition(kReturnButtonPlace);
        unitReturn->Entity().SetActive(true);
    }
    log::Debug("LoadBase 333======");
}

void MainSceneManager::Hide() {
    MainCameraComponent::Inst().Hide();
    Object& wheel = GameObjectRoot::RootMainScene();
    // Show adds new components each time, so the old ones have to go, or the next showing would
    // have two of each on the wheel.
    DestroyAll<WorldRotationComponent>(wheel);
    DestroyAll<UpdateMainSceneComponent>(wheel);
    // Pointers to the members let the loop set each one to null, so that SwitchLights cannot reach
    // a sky that has gone back to its pool.
    for (Ref<Unit>* fixed : {&unitSun, &unitBack, &unitReturn}) {
        if (*fixed) UnitManager::Inst->Remove(**fixed);
        *fixed = nullptr;
    }
    UnLoadAll();
}

// Takes no index: the wobblers of all the sections in wobbleDict are played, and references that
// have gone null are passed over.
void MainSceneManager::PlayWobbleBySceneIndex() {
    for (const auto& [index, wobblers] : wobbleDict) {
        for (const Ref<WobbleComponent>& wobbler : wobblers) {
            if (wobbler) wobbler->PlayWobble(2);
        }
    }
}

void MainSceneManager::OpenLights() { SwitchLights(true); }

void MainSceneManager::CloseLights() { SwitchLights(false); }

void MainSceneManager::SwitchLights(bool on) {
    // A section still being built is switched here too, but only for the units placed so far.
    // BuildSection sets the lights again at its end, which covers the rest.
    for (const auto& [index, root] : sceneDict) SwitchSectionLights(index, on, kHouseLightingSeconds);
    if (const Ref<FarBackComponent> sky = unitBack ? unitBack->GetComponent<FarBackComponent>() : nullptr) {
        on ? sky->PlayNight() : sky->PlayDay();
    }
}

void MainSceneManager::SwitchSectionLights(int index, bool on, float secondsBetweenHouses) {
    // `on` is captured by value because the house callbacks run from the sequence, after this
    // method has returned. The null test lets callers pass a light that is missing.
    const auto lumin = [on](const Ref<LuminComponent>& light) {
        if (light) on ? light->OpenLight() : light->CloseLight();
    };
    Sequence houses = tween::NewSequence(this);
    for (const Ref<HouseComponent>& house : houseDict[index]) {
        const Ref<LuminComponent> light = house ? house->GetComponent<LuminComponent>() : nullptr;
        // The interval comes before the switch, so at 0.2 seconds the first house changes after
        // 0.2 and the third after 0.6. A house without a light still takes up its interval.
        houses.AppendInterval(secondsBetweenHouses);
        houses.AppendCallback(Callback<>(light, [lumin, light] { lumin(light); }));
    }
    for (const Ref<WayLightComponent>& wayLight : wayLightDict[index]) {
        if (wayLight) lumin(wayLight->luminCompoent);
    }
    if (const auto farHouse = farHouseDict.find(index); farHouse != farHouseDict.end() && farHouse->second) {
        lumin(farHouse->second->luminCompoent);
    }
}

}  // namespace rt
