// How the characters are saved with a room and put back in their places. Their rig belongs to the layer above, so
// this stands in a file of its own and keeps its headers out of the rooms'.
#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/GameDataControl.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/rooms/SceneManager.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/dress/DressConfigComponent.h"
#include "interaction/dress/ReplacementClothingComponent.h"

namespace rt {
namespace {

/// Below this squared length a hair colour is none at all, and the character keeps its own.
constexpr float kNoColour = 9.99999944e-11f;

float SquaredLength(Color color) {
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
}

/// The drawer of this room, if it is live.
Ref<AddPlayerViewComponent> LiveDrawer() {
    const Ref<AddPlayerViewComponent> drawer = AddPlayerViewComponent::Inst;
    return drawer && UnitManager::Inst->Get(drawer->Entity()) ? drawer : nullptr;
}

/// A unit goes back to its pool with nothing of what it carried still on it.
void RemoveWithWhatItCarries(Unit& unit) {
    std::vector<Ref<Object>> below = unit.Entity().Subtree(Inactive::kInclude);
    std::ranges::reverse(below);
    for (const Ref<Object>& object : below) {
        if (object == Ref<Object>(unit.Entity())) continue;
        if (const Ref<Unit> carried = object->GetComponent<Unit>(); carried && UnitManager::Inst->Get(object)) {
            UnitManager::Inst->Remove(*carried);
        }
    }
    UnitManager::Inst->Remove(unit);
}

/// The clothes of a character whose template let them be set up.
Ref<ReplacementClothingComponent> ClothesOf(const Object& character) {
    const Ref<ReplacementClothingComponent> clothes = character.GetComponent<ReplacementClothingComponent>();
    return clothes && clothes->IsEnabled() ? clothes : nullptr;
}

/// The saved form of the outfit that is worn: the hanging garment of its row; 0 without a dress table.
std::int64_t DressOf(const ReplacementClothingComponent& clothes) {
    const Ref<DressConfigComponent> table = Game::Manager<DressConfigComponent>();
    const int place = clothes.dressIndex;
    if (!table || place < 0 || place >= static_cast<int>(table->dressConfigs.size())) return 0;
    return (*table)[place].hitch;
}

/// Puts the saved outfit on the character.
void Dress(Object& character, std::int64_t assetId, std::int64_t dressId) {
    if (dressId == 0) return;
    const Ref<ReplacementClothingComponent> clothes = ClothesOf(character);
    if (!clothes) {
        log::Error("{}=replacement不存在", assetId);
        return;
    }
    const Ref<DressConfigComponent> table = Game::Manager<DressConfigComponent>();
    if (const DressConfig* row = table ? table->HitchToConfig(static_cast<int>(dressId)) : nullptr) {
        clothes->UpdateTo(row->Id, table->GetTextures(*row));
    }
}

/// Puts back what the character wore on its face: a positive id is an item that is worn, -1 an emptied slot.
void PutOnSavedFace(Object& character, const PlayerItem& line) {
    const Ref<ReplacementClothingComponent> clothes = ClothesOf(character);
    if (!clothes) return;
    using Wear = void (ReplacementClothingComponent::*)(Unit&);
    using Clear = void (ReplacementClothingComponent::*)();
    const std::array<std::tuple<std::int64_t, Wear, Clear>, 3> slots = {{
        {line.HeadgearID, &ReplacementClothingComponent::SetHeadgear, &ReplacementClothingComponent::ClearHeadgear},
        {line.FaceMaskID, &ReplacementClothingComponent::SetFaceMask, &ReplacementClothingComponent::ClearFaceMask},
        {line.BlinderID, &ReplacementClothingComponent::SetBlinder, &ReplacementClothingComponent::ClearBlinder},
    }};
    for (const auto& [id, wear, clear] : slots) {
        if (id == ReplacementClothingComponent::kEmptied) {
            ((*clothes).*clear)();
        } else if (id > 0) {
            // The worn item only lends its picture.
            if (const Ref<Unit> item = UnitManager::Inst->Create(id)) {
                ((*clothes).*wear)(*item);
                UnitManager::Inst->Remove(*item);
            }
        }
    }
}

/// A character made afresh, to wait in the drawer.
void MakeInDrawer(std::int64_t assetId, AddPlayerViewComponent& drawer) {
    const Ref<Unit> character = UnitManager::Inst->Create(assetId);
    if (!character) return;
    log::Debug("{}", character->Entity().Name());
    character->Init(true);
    drawer.AddContent(character->Entity());
}

}  // namespace

void GameDataControl::SaveCharacters(std::vector<PlayerItem>& characters, std::string& playerData) {
    const Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit) {
            log::Error("unit不存在");
            continue;
        }
        const Ref<PlayerComponent> player = unit->GetComponent<PlayerComponent>();
        if (!player) continue;
        Object& character = unit->Entity();
        // Whoever sleeps is saved standing, as a bed leaves them when they are taken out of it.
        if (player->isSleep) character.SetLocalEulerAngles(Vec3(0));
        for (const Ref<Object>& object : character.Subtree(Inactive::kInclude)) {
            if (object->GetComponent<Item>()) playerData += ChangeToItem(*object).ToLine() + '\n';
        }
        PlayerItem line;
        line.HumanAssetID = unit->assetId;
        if (const Ref<ReplacementClothingComponent> clothes = ClothesOf(character)) {
            line.DressID = DressOf(*clothes);
            line.HeadgearID = clothes->headgearID;
            line.FaceMaskID = clothes->faceMaskID;
            line.BlinderID = clothes->blinderID;
        }
        if (const Ref<HairComponent> hair = unit->GetComponent<HairComponent>()) {
            line.HairID = hair->hairID;
            line.HairColor = hair->hairColor;
        }
        if (drawer && character.IsWithin(drawer->Entity())) {
            UnitManager::Inst->Remove(*unit);
            line.Scene = "";
        } else {
            line.Scene = NowScene();
        }
        characters.push_back(line);
    }
}

std::string GameDataControl::SaveDrawer() {
    const Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    if (!drawer) return "";
    std::string lines;
    for (const Ref<Object>& object : drawer->Entity().Subtree(Inactive::kInclude)) {
        if (object->GetComponent<Item>()) lines += ChangeToItem(*object).ToLine() + '\n';
    }
    UnitManager::Inst->Remove(*drawer->GetComponent<Unit>());
    return lines;
}

namespace Morvel {

void SceneHelper::Load(bool isReload, const std::string& name, const std::function<Lines()>& linesFun) {
    bool damaged = false;
    const UnitsById copies =
        LoadData<PlayerComponent>(isReload ? files::ReadLines(GetDataPath(name)) : linesFun(), damaged);
    if (isReload) KeepTheWalls(linesFun(), damaged);
    if (damaged && isReload) KeepDamagedCopy(name);

    const std::optional<Lines> drawer = ReadSaved(kDrawerKey);
    if (drawer) {
        damaged = false;
        LoadData<Item>(*drawer, damaged);
        if (damaged) KeepDamagedCopy(kDrawerKey);
    } else {
        log::Error("load error: File {} could not be found", GetDataPath(kDrawerKey));
    }
    KeepOneDrawer(copies, !drawer);

    UnitsById restored;
    if (const std::optional<Lines> held = ReadSaved(kPlayerDataKey)) {
        damaged = false;
        restored = LoadData<PlayerComponent>(*held, damaged);
        if (damaged) KeepDamagedCopy(kPlayerDataKey);
    } else {
        log::Error("load error: playerData {} could not be found", GetDataPath(kPlayerDataKey));
    }

    std::map<std::int64_t, std::string> rooms;
    if (const std::optional<Lines> outfits = ReadSaved(kHumanDataKey)) {
        damaged = false;
        ReadCharacters(*outfits, damaged);
        if (damaged) KeepDamagedCopy(kHumanDataKey);
        rooms = LoadHumanData(*outfits, restored);
    } else {
        log::Error("load error: humanData {} could not be found", GetDataPath(kHumanDataKey));
    }
    PlaceCharacters(restored, copies, rooms);
    KeepEveryCharacterOnce(restored);
}

std::map<std::int64_t, std::string> SceneHelper::LoadHumanData(const Lines& lines, const UnitsById& characters) {
    std::map<std::int64_t, std::string> rooms;
    bool damaged = false;
    for (const auto& [line, text] : ReadCharacters(lines, damaged)) {
        const Ref<Object> character = Find(characters, line.HumanAssetID);
        if (!character) continue;
        rooms[line.HumanAssetID] = line.Scene;
        Dress(*character, line.HumanAssetID, line.DressID);
        TakeUpHeldThings(*character);
        PutOnSavedFace(*character, line);
        const Ref<PlayerComponent> player = character->GetComponent<PlayerComponent>();
        // A rig that could not be set up has no hair to change.
        if (!player || !character->GetComponent<HairComponent>()) continue;
        if (line.HairID > 0) player->ChangeHairSprite(line.HairID);
        if (SquaredLength(line.HairColor) >= kNoColour) player->ChangeHairColor(line.HairColor);
    }
    return rooms;
}

void SceneHelper::TakeUpHeldThings(Object& character) {
    const Ref<PlayerComponent> player = character.GetComponent<PlayerComponent>();
    const Ref<HandComponent> hands = character.GetComponent<HandComponent>();
    const Ref<NamedReferences> parts = character.GetComponent<NamedReferences>();
    if (!player || !hands || !parts || !parts->ContainsKey("Platform")) return;
    const Ref<Object> palms = parts->Get<Object>("Platform");
    // The left palm comes first below "Platform", then the right one.
    for (const auto& [index, hand] : {std::pair{0, Hand::kLeft}, std::pair{1, Hand::kRight}}) {
        if (!palms || palms->ChildCount() <= index || palms->Child(index).ChildCount() == 0) continue;
        player->SetDrag(hand);
        hands->AddHandChildEvent(hand);
    }
}

void SceneHelper::PlaceCharacters(const UnitsById& restored, const UnitsById& copies,
                                  const std::map<std::int64_t, std::string>& rooms) {
    const std::string entered = SceneManager::Inst ? SceneManager::Inst->NowScene : GameDataControl::NowScene();
    const Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    for (const auto& [assetId, character] : restored) {
        if (!character) continue;
        const auto room = rooms.find(assetId);
        // Without a line in the character file it was last seen nowhere else: as if it waited in the drawer.
        const std::string lastSeen = room == rooms.end() ? "" : room->second;
        const Ref<Object> copy = Find(copies, assetId);
        if (copy && (lastSeen.empty() || lastSeen == entered)) {
            character->SetParent(copy->Parent());
            character->SetSiblingIndex(copy->SiblingIndex());
            character->SetPosition(copy->Position());
            character->SetActive(copy->IsActiveSelf());
        } else if (drawer) {
            drawer->AddContent(*character);
        }
        // What the copy holds goes with it: the restored character holds its own.
        if (const Ref<Unit> own = copy ? copy->GetComponent<Unit>() : nullptr) RemoveWithWhatItCarries(*own);
    }
}

void SceneHelper::KeepOneDrawer(const UnitsById& copies, bool fill) {
    Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    const bool isNew = !drawer;
    if (isNew) {
        const Ref<Unit> unit = UnitManager::Inst->Create(AssetId::kCharacterDrawer);
        if (!unit) return;
        unit->Init(false);
        // It is created when it first stands in the world, and takes that moment to become the room's drawer.
        unit->Entity().SetParent(GameObjectPool::Parent());
        drawer = unit->GetComponent<AddPlayerViewComponent>();
        if (!drawer) return;
    }
    drawer->Entity().SetParent(GameObjectPool::Parent());
    // A damaged save may have built another one: what it holds moves over, and it goes.
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit || unit->assetId != AssetId::kCharacterDrawer || unit == drawer->GetComponent<Unit>()) continue;
        if (const Ref<AddPlayerViewComponent> other = unit->GetComponent<AddPlayerViewComponent>()) {
            for (const Ref<Object>& held : other->trContent->Children()) drawer->AddContent(*held);
        }
        RemoveWithWhatItCarries(*unit);
    }
    AddPlayerViewComponent::Inst = drawer;
    if (!isNew || !fill) return;
    for (int i = 0; i < AssetId::kCharacterCount; ++i) {
        const std::int64_t assetId = AssetId::kFirstCharacter + i;
        if (!Find(copies, assetId)) MakeInDrawer(assetId, *drawer);
    }
}

void SceneHelper::KeepEveryCharacterOnce(const UnitsById& restored) {
    std::map<std::int64_t, std::vector<Ref<Unit>>> found;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (unit && AssetId::IsCharacter(unit->assetId)) found[unit->assetId].push_back(unit);
    }
    for (const auto& [assetId, units] : found) {
        if (units.size() < 2) continue;
        log::Error("{} was there {} times", assetId, units.size());
        const Ref<Object> saved = Find(restored, assetId);
        const auto kept =
            std::ranges::find_if(units, [&](const Ref<Unit>& unit) { return Ref<Object>(unit->Entity()) == saved; });
        const Ref<Unit> keep = kept == units.end() ? units.front() : *kept;
        for (const Ref<Unit>& unit : units) {
            if (unit != keep) RemoveWithWhatItCarries(*unit);
        }
    }
    const Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    if (!drawer) return;
    for (int i = 0; i < AssetId::kCharacterCount; ++i) {
        const std::int64_t assetId = AssetId::kFirstCharacter + i;
        if (!found.contains(assetId)) MakeInDrawer(assetId, *drawer);
    }
}

}  // namespace Morvel
}  // namespace rt
