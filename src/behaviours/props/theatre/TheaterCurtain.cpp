#include "behaviours/props/theatre/TheaterCurtain.h"

#include <charconv>

#include "behaviours/props/ReleaseRelay.h"
#include "engine/anim/Tween.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "framework/units/UnitManager.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"

namespace rt {
namespace {

constexpr const char* kDefinitions = "SceneManager";
/// Set pieces of templates up to this id are backdrops: they go just behind the room's own furniture.
constexpr std::int64_t kLastBackdropId = 600;
constexpr int kBackdropSiblingIndex = 3;

bool InTheatreScene() { return Scene::Current().Name() == Init::kSceneName; }

/// The nearest unit above `object`, hidden or not.
Ref<Unit> CarrierOf(const Object& object) {
    for (Ref<Object> step = object.Parent(); step; step = step->Parent()) {
        if (const Ref<Unit> unit = step->GetComponent<Unit>()) return unit;
    }
    return nullptr;
}

/// The units that lie on `piece`, and not on something else that lies there.
std::vector<Ref<Unit>> LaidOn(Object& piece) {
    std::vector<Ref<Unit>> laid;
    for (const Ref<Object>& object : piece.Subtree(Inactive::kInclude)) {
        if (object == Ref<Object>(piece)) continue;
        const Ref<Unit> unit = object->GetComponent<Unit>();
        const Ref<Unit> carrier = unit ? CarrierOf(*object) : nullptr;
        if (carrier && &carrier->Entity() == &piece) laid.push_back(unit);
    }
    return laid;
}

/// Takes a unit off the set piece that it lay on, keeping its place in the world.
void TakeOffPiece(Unit& unit) {
    for (Ref<Object> step = unit.Entity().Parent(); step; step = step->Parent()) {
        if (const Ref<PlatformComponent> surface = step->GetComponent<PlatformComponent>()) {
            surface->Remove(unit);
            break;
        }
    }
    unit.Entity().SetParent(GameObjectRoot::RootScene());
    unit.Entity().SetActive(true);
}

/// Down to where the piece stood, in the room and on no surface, as a thing on the floor is. The room may be hidden by
/// now, on its way to be saved, so nothing below can be asked for; the thing finds a surface again the next time it
/// is carried and let go.
void SetDown(Unit& unit, float footY) {
    Object& object = unit.Entity();
    const Vec3 at = object.Position();
    object.SetPosition({at.x, footY, at.z});
}

}  // namespace

void TheaterCurtain::Fields(FieldVisitor& field) {
    field("curtainBottomY", curtainBottomY);
    field("curtainY", curtainY);
    field("braceBottomY", braceBottomY);
    field("braceY", braceY);
    field("idx", idx);
}

void TheaterCurtain::OnCreate() {
    Inst = this;
    if (!InTheatreScene()) return;
    curtain = Entity().Find("curtain");
    for (int i = 0; i < kBraceCount; ++i) braceArr[i] = Entity().Find(std::to_string(i));
    LoadSets();
}

Task<> TheaterCurtain::LoadSets() {
    try {
        const Ref<Object> definitions = co_await BundleHelper::LoadAsset<Object>(kDefinitions);
        ReadSets(*definitions->GetComponent<NamedReferences>());
    } catch (const std::exception& failure) {
        log::Error("{}", failure.what());
    }
}

void TheaterCurtain::ReadSets(const NamedReferences& definitions) {
    listData.clear();
    listInfo.clear();
    for (const char* key : kSetKeys) {
        const Ref<TextAsset> text = definitions.Get<TextAsset>(key);
        if (!text) throw std::runtime_error(std::string("no stage set ") + key);
        std::vector<SceneItem>& lines = listData.emplace_back();
        std::vector<Ref<Object>>& slots = listInfo.emplace_back();
        for (const std::string& line : Split(text->text, '\n')) {
            const std::optional<SceneItem> item = SceneItem::Parse(line);
            if (!item) {
                log::Debug("{}", key);
                log::Error("{}", line);
                continue;
            }
            lines.push_back(*item);
            slots.emplace_back();
        }
    }
}

void TheaterCurtain::OnEnable() {
    if (!InTheatreScene()) return;
    for (const Ref<Object>& brace : braceArr) {
        if (brace) relays_.push_back(release_relay::Add(brace, {this, &TheaterCurtain::OnUpBrace}));
    }
    if (curtain) relays_.push_back(release_relay::Add(curtain, {this, &TheaterCurtain::OnChangeBrace}));
}

void TheaterCurtain::OnDisable() {
    if (!InTheatreScene()) return;
    for (Ref<MouseEvent>& relay : relays_) release_relay::Remove(relay);
    relays_.clear();
}

void TheaterCurtain::BringToFront() {
    // Last of all that stands on or behind its front, so that its curtain covers the set on its boards; what stands
    // in the hall before its columns, the front row, the piano or a child let go there, stays drawn in front of it.
    PlatformHelper::SortByFoot(Entity());
}

void TheaterCurtain::OnUpBrace(Object& brace) {
    log::Debug("OnUpBrace===============>>>");
    BringToFront();
    int chosen = 0;
    const std::string& name = brace.Name();
    if (std::from_chars(name.data(), name.data() + name.size(), chosen).ec != std::errc()) return;
    idx = chosen;
    for (int i = 0; i < kBraceCount; ++i) {
        if (braceArr[i]) tween::LocalMoveY(braceArr[i], i == idx ? braceBottomY : braceY, kMoveSeconds);
    }
    if (!curtain) {
        OnBrace();
        return;
    }
    tween::NewSequence(this)
        .Append(tween::LocalMoveY(curtain, curtainBottomY, kMoveSeconds))
        .AppendCallback([this] {
            isBottom = true;
            OnBrace();
        })
        .Append(tween::LocalMoveY(curtain, curtainY, kMoveSeconds))
        .AppendCallback([this] { isBottom = false; });
}

void TheaterCurtain::OnBrace() {
    log::Debug("OnBrace listData.Count {}", listData.size());
    for (int set = 0; set < static_cast<int>(listData.size()); ++set) {
        std::vector<Ref<Object>>& slots = listInfo[set];
        if (set != idx) {
            for (const Ref<Object>& piece : slots) {
                if (piece) piece->SetActive(false);
            }
            continue;
        }
        for (std::size_t i = 0; i < listData[set].size(); ++i) {
            if (!slots[i]) slots[i] = BuildLine(listData[set][i]);
            if (!slots[i]) continue;
            slots[i]->SetActive(true);
            SetDrawOrder(*slots[i]);
        }
    }
    // The stage has no outline that the order of a piece could find, so a piece with nothing behind it may have gone
    // after the stage, over its curtain and its columns: the stage goes in front of its set again.
    BringToFront();
}

Ref<Object> TheaterCurtain::BuildLine(const SceneItem& line) {
    Ref<Unit> unit = UnitManager::Inst ? UnitManager::Inst->GetUnitByAsset(line.assetID) : nullptr;
    if (unit) {
        log::Debug("{}<<<<<", line.assetID);
    } else {
        log::Debug("{}>>>>", line.assetID);
        const Ref<UnitManager> units = Game::Manager<UnitManager>();
        unit = units ? units->Create(line.assetID) : nullptr;
        if (!unit) return nullptr;
        unit->Init(line.isDrag);
    }
    Object& room = GameObjectRoot::RootScene();
    Object& piece = unit->Entity();
    piece.SetPosition(line.position + room.Position());
    piece.SetRotation(line.rotation);
    piece.SetLocalScale(line.scale);
    piece.SetParent(room);
    return piece;
}

void TheaterCurtain::SetDrawOrder(Object& piece) {
    const Ref<Item> item = piece.GetComponent<Item>();
    if (item && item->assetId <= kLastBackdropId) {
        piece.SetSiblingIndex(kBackdropSiblingIndex);
    } else {
        PlatformHelper::SortChild(piece);
    }
}

void TheaterCurtain::OnChangeBrace(Object&) {
    BringToFront();
    if (!curtain) return;
    tween::Kill(curtain);
    tween::LocalMoveY(curtain, isBottom ? curtainY : curtainBottomY, kMoveSeconds);
    isBottom = !isBottom;
}

void TheaterCurtain::Reset() {
    for (std::vector<Ref<Object>>& slots : listInfo) {
        for (Ref<Object>& piece : slots) {
            if (piece && piece->GetComponent<PlayerComponent>()) {
                // Borrowed from the room: it stays there, and is seen again even if another set hid it.
                piece->SetActive(true);
            } else if (piece) {
                log::Debug("{}", piece->Name());
                const float foot = piece->Position().y;
                for (const Ref<Unit>& thing : LaidOn(*piece)) {
                    TakeOffPiece(*thing);
                    SetDown(*thing, foot);
                }
                if (const Ref<Unit> unit = piece->GetComponent<Unit>(); unit && UnitManager::Inst) {
                    UnitManager::Inst->Remove(*unit);
                }
            }
            piece = nullptr;
        }
    }
}

}  // namespace rt
