/*
 * Sorts gems into slots by colour and swaps the full box for its treasures. A gem calls `SetGem`
 * on the box it finds itself in; the slot is filled only if free, and every accepted gem triggers
 * a check of all three.
 */
#include "behaviours/props/GemBoxFunction.h"

#include "behaviours/props/GemstoneFunction.h"
#include "framework/units/UnitManager.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/PlatformHelper.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt {
namespace {

// Indices into `Gem`, whose order differs from that of `GemStonType`: red is 2 in the enum but
// sits at `Gem[1]`.
constexpr std::size_t kGreenSlot = 0, kRedSlot = 1, kBlueSlot = 2;

}  // namespace

void GemBoxFunction::Fields(FieldVisitor& field) {
    field("Gem", Gem);
    field("red", red);
    field("blue", blue);
    field("green", green);
}

void GemBoxFunction::SetGem(Object& gem) {
    const Ref<GemstoneFunction> stone = gem.GetComponent<GemstoneFunction>();
    if (!stone) return;
    Ref<Object>* slot = nullptr;
    std::size_t marker = 0;
    switch (stone->T_Color) {
        case GemStonType::red: slot = &red, marker = kRedSlot; break;
        case GemStonType::green: slot = &green, marker = kGreenSlot; break;
        case GemStonType::blue: slot = &blue, marker = kBlueSlot; break;
    }
    // A refused gem is left unmarked, so it asks again on its next update and can take the slot
    // once that is free.
    if (!slot || Holds(*slot) || marker >= Gem.size() || !Gem[marker]) return;
    *slot = gem;
    // Stops the gem from asking for a slot on every update.
    stone->SetToTarget();
    gem.SetPosition(Gem[marker]->Position());
    if (const Ref<UnitPlatformComponent> surfaces = GetComponent<UnitPlatformComponent>()) {
        const std::vector<Ref<PlatformComponent>> all = surfaces->GetAll();
        if (!all.empty() && all.front()) {
            gem.SetParent(all.front()->Entity());
            PlatformHelper::SortChild(gem);
        }
    }
    // Asks where the gems are now, not whether they were once put in: a red gem taken out before
    // the blue one arrives does not count.
    if (Holds(red) && Holds(green) && Holds(blue)) OpenFull();
}

bool GemBoxFunction::Holds(const Ref<Object>& gem) const {
    // A gem taken out again leaves its slot free: it can go back, or another of its colour can take its place.
    return gem && gem->IsWithin(Entity());
}

void GemBoxFunction::OpenFull() {
    const Ref<UnitManager> units = UnitManager::Inst;
    const Ref<Unit> box = GetComponent<Unit>();
    // Without the manager or the box's own unit nothing is made, and the box stays as it is.
    if (!units || !box) return;
    const Vec3 at = Entity().Position();
    for (const std::int64_t treasure : {kFirstTreasure, kSecondTreasure}) {
        const Ref<Unit> made = units->Create(treasure);
        // A treasure that cannot be made is skipped; the other is still tried and the box still
        // goes.
        if (!made) continue;
        made->Init(true);
        made->SetPosition(at);
        made->Entity().SetParent(Entity().Parent());
        PlatformHelper::SortChild(*made);
    }
    // Comes last because the treasures take their place and parent from the box.
    units->Remove(*box);
}

}  // namespace rt
