/*
 * Runs a salon machine from its named parts and its rows of the hair table. Creation wires the
 * buttons and collects the rows; the arrows then move `currentIdx` through them and refresh the
 * preview. The middle button only moves the hood. The style is given in `OnEnterEvent`, when the
 * button's zone meets that of the chair, so the two are joined by the collision and not by a
 * direct call.
 */
#include "behaviours/props/HaircutFunction.h"

#include <fmt/ranges.h>

#include "behaviours/props/Trigger2DEvent.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"
#include "framework/fx/FxNames.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionRule.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {
namespace {

constexpr const char* kPreviewFolder = "Hair/";
/// The hair in front of a character's head, where the sparkle of a new style goes.
constexpr const char* kHairKey = "Hair";
constexpr const char* kSeatKey = "Platform";

/// Which rows of the hair table a machine offers.
int MachineNumber(std::int64_t assetId) {
    if (assetId == HaircutFunction::kFirstMachine) return 1;
    if (assetId == HaircutFunction::kSecondMachine) return 2;
    // Zero stands for any other item, and `CollectRows` then leaves the list empty.
    return 0;
}

/// The object under `key`, or nothing when the table has no such key or it holds no object.
Ref<Object> PartOf(const NamedReferences& parts, std::string_view key) {
    return parts.ContainsKey(key) ? parts.Get<Object>(key) : nullptr;
}

/// The button's relay, reusing one that is already there.
MouseEvent& RelayOn(Object& button) {
    const Ref<MouseEvent> relay = button.GetComponent<MouseEvent>();
    return relay ? *relay : button.AddComponent<MouseEvent>();
}

}  // namespace

void HaircutFunction::OnCreate() {
    if (const Ref<NamedReferences> parts = GetComponent<NamedReferences>()) TakeParts(*parts);
    CollectRows();
}

void HaircutFunction::TakeParts(NamedReferences& parts) {
    // The machine stands where the room put it.
    if (const Ref<Object> drag = PartOf(parts, "drag")) drag->SetActive(false);
    // Pairs each part's key with its handler; a button missing from the table is passed over and
    // the others still work.
    const std::pair<const char*, void (HaircutFunction::*)(Object&)> buttons[] = {
        {"boxMid", &HaircutFunction::OnUpBoxMid},
        {"boxLeft", &HaircutFunction::OnUpBoxLeft},
        {"boxRight", &HaircutFunction::OnUpBoxRight},
    };
    for (const auto& [key, onUp] : buttons) {
        if (const Ref<Object> button = PartOf(parts, key)) RelayOn(*button).onUpEvent = {this, onUp};
    }
    if (const Ref<Object> middle = PartOf(parts, "boxMid")) {
        const Ref<Trigger2DEvent> existing = middle->GetComponent<Trigger2DEvent>();
        Trigger2DEvent& zone = existing ? *existing : middle->AddComponent<Trigger2DEvent>();
        // Holds a `Ref` and tests it at each call, so that an entry reported after the machine has
        // gone does nothing.
        zone.onEnterEvent = [self = Ref<HaircutFunction>(*this)](Object& button, Collider2D& other) {
            if (self) self->OnEnterEvent(button, other);
        };
    }
    if (const Ref<Object> head = PartOf(parts, "head")) spHead = head->GetComponent<SpriteRenderer>();
    if (const Ref<Object> machine = PartOf(parts, "sprite")) spMachine = machine->GetComponent<SpriteRenderer>();
}

// Copies the rows whose `num` is this machine's number, keeping their table order. A missing item,
// config or category leaves the list empty; the arrows, the preview and the chair then do nothing,
// though the hood still moves.
void HaircutFunction::CollectRows() {
    const Ref<Item> item = GetComponent<Item>();
    const int number = item ? MachineNumber(item->assetId) : 0;
    const Ref<ConfigComponent> config = Game::Manager<ConfigComponent>();
    if (number != 0 && config && config->GetCategory<HairConfig>()) {
        for (const HairConfig& row : config->GetAll<HairConfig>()) {
            if (row.num == number) arrHairId.push_back(row);
        }
    }
    std::vector<std::string> images;
    for (const HairConfig& row : arrHairId) images.push_back(row.img);
    log::Debug("{} arrHairId", fmt::join(images, ","));
    // The index checks use this copy of the size, so it must be set again whenever the rows
    // change.
    arrLength = static_cast<int>(arrHairId.size());
}

// A starting place past the end of a short list falls back to the first style, so that the machine never reads
// beyond its rows.
const HairConfig* HaircutFunction::Current() const {
    if (arrLength == 0) return nullptr;
    // Points into `arrHairId`, so the result must not be kept across a change to that list.
    return &arrHairId[currentIdx >= 0 && currentIdx < arrLength ? currentIdx : 0];
}

void HaircutFunction::ShowPreview() {
    // Unlike `Current`, this writes the fallback back, so the arrows go on from the style actually
    // shown. With one row and a starting index of 1, the index becomes 0.
    if (currentIdx < 0 || currentIdx >= arrLength) currentIdx = 0;
    const HairConfig* row = Current();
    if (!row || !spHead) return;
    spHead->sprite = resources::Load<Sprite>(kPreviewFolder + row->img);
}

void HaircutFunction::OnUpBoxLeft(Object&) {
    if (arrLength == 0) return;
    // Wraps round: with five rows, a step left from 0 goes to 4.
    currentIdx = currentIdx - 1 < 0 ? arrLength - 1 : currentIdx - 1;
    ShowPreview();
}

void HaircutFunction::OnUpBoxRight(Object&) {
    if (arrLength == 0) return;
    // Wraps the other way: with five rows, a step right from 4 goes to 0.
    currentIdx = currentIdx + 1 >= arrLength ? 0 : currentIdx + 1;
    ShowPreview();
}

// Another press while the hood moves starts it down again from where it is.
void HaircutFunction::OnUpBoxMid(Object&) {
    if (!spMachine) return;
    // The old sequence has to end first, or two of them would move the hood at once.
    hood_.Kill();
    const Ref<Object> hood = spMachine->Entity();
    // Half a second down, one second of waiting and half a second up: two seconds for a full run
    // from the top.
    hood_ = tween::NewSequence(this)
                .Append(tween::LocalMoveY(hood, kHoodDownY, kHoodMoveSeconds))
                .AppendInterval(kHoodWaitSeconds)
                .Append(tween::LocalMoveY(hood, kHoodUpY, kHoodMoveSeconds));
}

// Follows the collision to the sitter: from the chair's zone up to the chair's parts, down to
// whoever is on the seat, and by engine id to the unit. A step that finds nothing ends the search
// without a change.
void HaircutFunction::OnEnterEvent(Object&, Collider2D& other) {
    if (other.Entity().Name() != kChairZone) return;
    const Ref<NamedReferences> chair = other.Entity().GetComponentInParent<NamedReferences>();
    if (!chair) return;
    const Ref<Object> seat = PartOf(*chair, kSeatKey);
    log::Debug("{} {}", chair->Entity().Name(), seat ? seat->Name() : std::string());
    if (!seat) return;
    const Ref<ItemStateComponent> sitter = seat->GetComponentInChildren<ItemStateComponent>();
    // Only the first state component found under the seat is looked at; if it is not a
    // character's, nobody gets the style.
    if (!sitter || sitter->type != ItemType::kCharacter) return;
    log::Debug("{} {}", sitter->Entity().Name(), sitter->Entity().EngineId());
    const Ref<Unit> unit = UnitManager::Inst ? UnitManager::Inst->Get(sitter->Entity().EngineId()) : nullptr;
    const HairConfig* row = Current();
    if (!unit || !row) return;
    const Ref<PlayerComponent> player = unit->GetComponent<PlayerComponent>();
    if (!player) return;
    // Passes the row's `order` from the table, not its index in this machine's list.
    player->ChangeHairSprite(row->order);
    const Ref<NamedReferences> parts = unit->GetComponent<NamedReferences>();
    const Ref<Object> hair = parts ? PartOf(*parts, kHairKey) : nullptr;
    // A character without a hair part still has the new style; only the sparkle is left out.
    if (hair) FunctionRule::PlaySkeletonById(Effect::kGiftOpens, hair->Position(), kSparkleScale);
}

}  // namespace rt
