// How the characters are saved with a room and put back in their places. Their rig belongs to the layer above, so
// this stands in a file of its own and keeps its headers out of the rooms'.
#include "engine/core/Log.h"
#include "engine/os/Files.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/GameDataControl.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/rooms/SceneManager.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/PlayerComponent.h"

namespace rt {
namespace {

/// Below this squared length a hair colour is none at all, and the character keeps its own.
constexpr float kNoColour = 9.99999944e-11f;

float SquaredLength(Color color) {
    return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
}

}  // namespace

void GameDataControl::SaveCharacters(std::vector<PlayerItem>& characters, std::string& playerData) {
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
        if (const Ref<HairComponent> hair = unit->GetComponent<HairComponent>()) {
            line.HairID = hair->hairID;
            line.HairColor = hair->hairColor;
        }
        line.Scene = NowScene();
        characters.push_back(line);
    }
}

namespace Morvel {

void SceneHelper::Load(bool isReload, const std::string& name, const std::function<Lines()>& linesFun) {
    bool damaged = false;
    const UnitsById copies =
        LoadData<PlayerComponent>(isReload ? files::ReadLines(GetDataPath(name)) : linesFun(), damaged);
    if (damaged && isReload) KeepDamagedCopy(name);

    if (const std::optional<Lines> drawer = ReadSaved(kDrawerKey)) {
        damaged = false;
        LoadData<Item>(*drawer, damaged);
        if (damaged) KeepDamagedCopy(kDrawerKey);
    } else {
        log::Error("load error: File {} could not be found", GetDataPath(kDrawerKey));
    }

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
}

std::map<std::int64_t, std::string> SceneHelper::LoadHumanData(const Lines& lines, const UnitsById& characters) {
    std::map<std::int64_t, std::string> rooms;
    bool damaged = false;
    for (const auto& [line, text] : ReadCharacters(lines, damaged)) {
        const Ref<Object> character = Find(characters, line.HumanAssetID);
        if (!character) continue;
        rooms[line.HumanAssetID] = line.Scene;
        TakeUpHeldThings(*character);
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
        }
        if (const Ref<Unit> own = copy ? copy->GetComponent<Unit>() : nullptr) UnitManager::Inst->ADestroy(*own);
    }
}

}  // namespace Morvel
}  // namespace rt
