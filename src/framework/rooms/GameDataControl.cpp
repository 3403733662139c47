/*
 * Turns the room being played into lines of text, one for each object with an Item, and hands them
 * to SceneHelper to be stored. The room's name lives in one shared Visit, which IsSaveScene sets,
 * so that call has to come before SaveData. Saving also takes the room apart: the characters in
 * the drawer, and then the drawer itself, are removed from the live units.
 */
#include "framework/rooms/GameDataControl.h"

#include "engine/core/Text.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/ui/LoadiongUI.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"

namespace rt {
namespace {

struct Visit {
    std::string nowScene;
};

std::string& Now() { return Service<Visit>().nowScene; }

}  // namespace

const std::string& GameDataControl::NowScene() { return Now(); }

bool GameDataControl::IsSaveScene(const std::string& name) {
    // The name is taken over whether or not a save exists, so a room entered for the first time is
    // later saved under it.
    Now() = name;
    return Morvel::SceneHelper::HadGame(name);
}

void GameDataControl::SaveData() {
    // Entering the room silenced the music.
    if (const Ref<LoadiongUI> loading = LoadiongUI::TT; loading && loading->IsPlaying) loading->SetAudioTrue();
    ResetStage();

    std::vector<PlayerItem> characters;
    std::string playerData;
    // This comes before SaveDrawer because it empties the drawer of its characters; the other way
    // round, they would be written among the drawer's lines too.
    SaveCharacters(characters, playerData);
    const std::string drawer = SaveDrawer();

    std::string room;
    // Characters standing in the room get lines here as well as in playerData; loading uses these
    // copies to find their places again.
    for (const Ref<Object>& child : GameObjectRoot::RootScene().Children()) {
        for (const Ref<Object>& object : child->Subtree(Inactive::kInclude)) {
            if (object->GetComponent<Item>()) room += ChangeToItem(*object).ToLine() + '\n';
        }
    }
    Morvel::SceneHelper::SaveData(NowScene(), room, characters, drawer, playerData);
}

Morvel::SceneData GameDataControl::ChangeToItem(Object& object) {
    Morvel::SceneData line;
    line.assetID = object.GetComponent<Item>()->assetId;
    line.instanceID = ToText(object.EngineId());
    SaveCaseState(object, line);
    if (const Ref<Object> surface = Morvel::SceneHelper::SurfaceAtOrAbove(object)) {
        line.parentPlatInstanceID = ToText(surface->EngineId());
    }
    line.AllPlat = Morvel::SceneHelper::SurfaceIds(object);
    line.position = Morvel::JsonV3::Of(object.Position());
    line.rotation = Morvel::JsonV3::Of(object.EulerAngles());
    // As the room shows it: the units are built straight into the room, and only then laid on their surfaces.
    line.scale = Morvel::JsonV3::Of(object.WorldScale());
    const Ref<ItemStateComponent> state = object.GetComponent<ItemStateComponent>();
    line.isDrag = state && state->isSceneDrag;
    line.isActive = object.IsActiveSelf();
    return line;
}

void GameDataControl::PutLooseUnitsInRoom() {
    const Ref<Object> pools = GameObjectPool::Parent();
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit || unit->Entity().Parent() != pools) continue;
        // The drawer belongs under the pools' root and has its own lines from SaveDrawer, so it
        // must not move into the room.
        if (unit->assetId == AssetId::kRoomCamera || unit->assetId == AssetId::kCharacterDrawer) continue;
        unit->Entity().SetParent(GameObjectRoot::RootScene());
    }
}

}  // namespace rt
