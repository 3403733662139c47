// The characters in the save: where each one goes when a room is built, what its line gives it, and what is written
// of it when the room is left. Characters belong to the layer above, so this stands in a file of its own and keeps
// their headers out of the rooms'.
#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"
#include "framework/rooms/AddPlayerViewComponent.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/GameDataControl.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/units/GameObjectPool.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/PlayerComponent.h"

namespace rt {
namespace {

/// Below this squared length a saved hair colour is no colour: the character keeps its own.
constexpr float kNoColour = 9.99999944e-11f;
/// In the character's "Platform" part: the palm of each hand.
constexpr int kLeftPalm = 0, kRightPalm = 1;

bool IsCharacterId(std::int64_t assetId) {
    return assetId >= AssetId::kFirstCharacter && assetId < AssetId::kFirstCharacter + AssetId::kCharacterCount;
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

/// A character made afresh, to wait in the drawer.
void MakeInDrawer(std::int64_t assetId, AddPlayerViewComponent& drawer) {
    const Ref<Unit> character = UnitManager::Inst->Create(assetId);
    if (!character) return;
    log::Debug("{}", character->Entity().Name());
    character->Init(true);
    drawer.AddContent(character->Entity());
}

/// Something was restored into that palm.
bool Holds(const NamedReferences& parts, int palm) {
    const Ref<Object> palms = parts.ContainsKey("Platform") ? parts.Get<Object>("Platform") : nullptr;
    return palms && palms->ChildCount() > palm && palms->Child(palm).ChildCount() > 0;
}

}  // namespace

namespace Morvel {

bool SceneHelper::IsCharacter(const Object& unit) { return static_cast<bool>(unit.GetComponent<PlayerComponent>()); }

void SceneHelper::KeepOneDrawer(const UnitsById& roomCopies, bool fill) {
    Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    const bool isNew = !drawer;
    if (isNew) {
        const Ref<Unit> unit = UnitManager::Inst->Create(AssetId::kCharacterDrawer);
        if (!unit) return;
        unit->Init(false);
        // It is created when it first stands in the world, and takes that moment to be the room's drawer.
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
        if (!roomCopies.contains(assetId)) MakeInDrawer(assetId, *drawer);
    }
}

void SceneHelper::PlaceCharacters(const Lines& lines, const UnitsById& restored,
                                  const std::map<std::int64_t, std::string>& rooms, const UnitsById& roomCopies) {
    const Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    const std::string& here = GameDataControl::NowScene();
    std::set<std::int64_t> placed;
    for (const std::string& text : lines) {
        std::optional<SceneData> line;
        try {
            line = SceneData::Parse(text);
        } catch (const std::exception&) {
            continue;  // Told of when the lines were built.
        }
        const auto character = line ? restored.find(line->assetID) : restored.end();
        if (character == restored.end() || !character->second || !placed.insert(line->assetID).second) continue;
        Object& unit = *character->second;
        // Without a character line the room it was in is unknown: it is treated as one that was in the drawer.
        const auto room = rooms.find(line->assetID);
        const bool mayStayHere = room == rooms.end() || room->second.empty() || room->second == here;
        const auto copy = roomCopies.find(line->assetID);
        const Ref<Object> copyObject = copy != roomCopies.end() ? copy->second : nullptr;
        if (mayStayHere && copyObject) {
            unit.SetParent(copyObject->Parent());
            unit.SetSiblingIndex(copyObject->SiblingIndex());
            unit.SetPosition(copyObject->Position());
            unit.SetActive(copyObject->IsActiveSelf());
        } else if (drawer) {
            drawer->AddContent(unit);
        }
        if (copyObject) {
            if (const Ref<Unit> copyUnit = copyObject->GetComponent<Unit>()) RemoveWithWhatItCarries(*copyUnit);
        }
    }
}

void SceneHelper::KeepEveryCharacterOnce(const UnitsById& restored) {
    std::map<std::int64_t, std::vector<Ref<Unit>>> found;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (unit && IsCharacterId(unit->assetId)) found[unit->assetId].push_back(unit);
    }
    for (auto& [assetId, units] : found) {
        if (units.size() < 2) continue;
        const auto saved = restored.find(assetId);
        const auto kept =
            saved == restored.end() ? units.begin() : std::ranges::find_if(units, [&](const Ref<Unit>& u) {
                return Ref<Object>(u->Entity()) == saved->second;
            });
        const Ref<Unit> keep = kept == units.end() ? units.front() : *kept;
        log::Error("{} was there {} times", assetId, units.size());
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

void SceneHelper::ApplyCharacterLine(Object& character, const PlayerItem& line) {
    const Ref<PlayerComponent> player = character.GetComponent<PlayerComponent>();
    const Ref<NamedReferences> parts = character.GetComponent<NamedReferences>();
    if (!player || !parts) return;
    if (Holds(*parts, kLeftPalm) || Holds(*parts, kRightPalm)) {
        const Ref<HandComponent> hands = character.GetComponent<HandComponent>();
        for (const auto& [palm, hand] : {std::pair{kLeftPalm, Hand::kLeft}, std::pair{kRightPalm, Hand::kRight}}) {
            if (!Holds(*parts, palm)) continue;
            player->SetDrag(hand);
            if (hands) hands->AddHandChildEvent(hand);
        }
    }
    if (line.HairID > 0) player->ChangeHairSprite(line.HairID);
    const Color hair = line.HairColor;
    if (hair.r * hair.r + hair.g * hair.g + hair.b * hair.b + hair.a * hair.a >= kNoColour)
        player->ChangeHairColor(hair);
}

}  // namespace Morvel

std::vector<PlayerItem> GameDataControl::SaveCharacters(std::string& playerData) {
    const Ref<AddPlayerViewComponent> drawer = LiveDrawer();
    std::vector<PlayerItem> characters;
    for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
        if (!unit) {
            log::Error("unit不存在");
            continue;
        }
        const Ref<PlayerComponent> player = unit->GetComponent<PlayerComponent>();
        if (!player) continue;
        Object& character = unit->Entity();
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
        if (drawer && character.IsWithin(drawer->Entity())) {
            UnitManager::Inst->Remove(*unit);
            line.Scene = "";
        } else {
            line.Scene = NowScene();
        }
        characters.push_back(line);
    }
    return characters;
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

}  // namespace rt
