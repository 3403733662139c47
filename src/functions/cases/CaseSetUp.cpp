// Each case's preparation when its unit gets its cases: the forms, boxes and parts that the case needs later.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/FxNames.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/devices/GifeBoxFunction.h"
#include "functions/devices/MusicMultifunctionPlay.h"
#include "functions/devices/RollingFuncion.h"
#include "functions/helpers/DropPicture.h"
#include "functions/helpers/FunctionReferenceTable.h"
#include "functions/helpers/Planters.h"
#include "functions/helpers/SalonMachines.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt {
namespace {

/// The shop window's roll-down shutter.
constexpr std::int64_t kShutter = 3311;
/// The smallest parameter that names an asset; smaller numbers are counts and stations.
constexpr std::int64_t kFirstAssetId = 1000;
constexpr const char* kPictureKey = "sprite";
/// Where the contents sit on each surface of the form that carries them: at the depth every surface gives what lies on
/// it, so that a restored room, whose surfaces lay their children again, keeps them where a fresh one put them.
constexpr Vec3 kContentsOnForm{0.16f, 0.12f, -1};
constexpr const char* kCampfireOn = "1";
constexpr const char* kCampfireOff = "0";
/// Where a machine that money goes back into names its cash machine: the case after its first, second field.
constexpr std::size_t kMachineCaseAt = 1, kCashMachineField = 1;
/// A music device's parameter: its state, the lit lamp + 1, in the second field.
constexpr std::size_t kMusicStateField = 1;
/// How long a music device waits before it takes up its tune again.
constexpr float kMusicDeviceDelay = 0.04f;

/// What one case's preparation works with.
struct SetUp {
    Object& target;
    FunctionCompent& state;
    const std::string& parameter;
    std::vector<std::string> fields;
    bool isReload;
    bool draggable;  ///< Units made here may be dragged when their owner may.
};

std::int64_t AssetIdOf(const Object& unit) {
    const Ref<Item> item = unit.GetComponent<Item>();
    return item ? item->assetId : 0;
}

/// A new unit of `assetId` in the owner's place among its siblings, just in front of it.
Ref<Unit> CreateBeside(const Object& target, std::int64_t assetId) {
    const Ref<Unit> unit = UnitManager::Inst->Create(assetId);
    if (!unit) return nullptr;
    if (const Ref<Object> parent = target.Parent()) unit->Entity().SetParent(*parent);
    unit->Entity().SetSiblingIndex(target.SiblingIndex() + 1);
    return unit;
}

/// A made unit of the owner's other asset that stands in for it, hidden until the owner changes.
void MakeForm(SetUp& setUp, Unit& form) {
    FunctionManager::Inst->InstanGame(form, setUp.target);
    setUp.state.SetChangeGame(form.Entity(), false);
}

Ref<Object> PartOf(const Object& unit, const char* key) {
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    return parts ? parts->Get<Object>(key) : nullptr;
}

/// The skeletal effect goes where the unit's particles come out.
void EffectAtParticles(SetUp& setUp) {
    const Ref<FunctionSprite> sprites = setUp.target.GetComponent<FunctionSprite>();
    if (!sprites || !sprites->Effect || !sprites->ParticalPosition) return;
    sprites->Effect->SetPosition(sprites->ParticalPosition->Position());
}

/// A drop at the top of the picture, in the liquid's colour, hidden until the unit pours.
void DropPicture(SetUp& setUp) { AddDropPicture(setUp.target, setUp.state, setUp.parameter); }

/// A stream of the liquid's colour at the picture, hidden until the unit pours.
void Stream(SetUp& setUp) {
    const Ref<Object> picture = PartOf(setUp.target, kPictureKey);
    const Ref<Object> original = FunctionRule::GetGame(BuiltInTemplate::kStream);
    if (!picture || !original) return;
    Object& stream = Instantiate(*original, picture);
    const Ref<ParticleSystem> particles = stream.GetComponentInChildren<ParticleSystem>(Inactive::kInclude);
    const std::optional<Color> colour = ParseColor("#" + setUp.parameter);
    if (particles && colour) particles->startColor = *colour;
    const Ref<SpriteRenderer> below = picture->GetComponent<SpriteRenderer>();
    const float height = below && below->sprite ? below->sprite->LocalBounds().Size().y : 0;
    stream.SetLocalPosition({0, height / 2, 0});
    setUp.state.SetChildGame(stream, false);
}

void StepsFromStation(SetUp& setUp) {
    if (const std::optional<int> station = ParseInt(setUp.fields.front())) {
        setUp.state.SetInitMusic(*station, Case::kSteppingMusic);
    }
}

/// A form that carries a second unit on its surfaces, or a plain form; made only for a fresh room.
void FormWithContents(SetUp& setUp) {
    if (setUp.isReload) return;
    if (setUp.fields.size() == 1) {
        const std::optional<std::int64_t> assetId = ParseInt64(setUp.fields.front());
        log::Debug("TGar35:  {}", setUp.fields.front());
        const Ref<Unit> form = assetId ? CreateBeside(setUp.target, *assetId) : nullptr;
        if (!form) return;
        log::Debug("{}    {}", *assetId, ToText(setUp.draggable));
        form->Init(setUp.draggable);
        MakeForm(setUp, *form);
        return;
    }
    if (setUp.fields.size() != 2) return;
    const std::optional<std::int64_t> formId = ParseInt64(setUp.fields[0]), contentsId = ParseInt64(setUp.fields[1]);
    if (!formId || !contentsId) return;
    const Ref<Unit> form = CreateBeside(setUp.target, *formId);
    if (!form) return;
    form->Init(true);
    form->SetPosition(setUp.target.Position());
    const Ref<Unit> contents = UnitManager::Inst->Create(*contentsId);
    if (contents) {
        contents->Init(true);
        contents->Entity().SetParent(GameObjectRoot::RootScene());
        if (const Ref<UnitPlatformComponent> surfaces = form->GetComponent<UnitPlatformComponent>()) {
            for (const Ref<PlatformComponent>& surface : surfaces->GetAll()) {
                surface->Add(contents);
                contents->SetLocalPosition(kContentsOnForm);
            }
        }
    }
    FunctionManager::Inst->InstanGame(*form, setUp.target);
    if (contents) FunctionManager::Inst->InstanGame(*contents);
    setUp.state.SetChangeGame(form->Entity(), false);
}

/// A form of the asset the parameter names, made only for a fresh room.
void PlainForm(SetUp& setUp, bool dragFromOwner) {
    if (setUp.isReload) return;
    const std::optional<std::int64_t> assetId = ParseInt64(setUp.parameter);
    const Ref<Unit> form = assetId ? CreateBeside(setUp.target, *assetId) : nullptr;
    if (!form) return;
    form->Init(dragFromOwner && setUp.draggable);
    MakeForm(setUp, *form);
}

/// The box that wraps the unit. A restored room has it from its save, and links it again after set-up.
void GiftBox(SetUp& setUp) {
    if (setUp.isReload) return;
    const std::optional<std::int64_t> assetId = ParseInt64(setUp.parameter);
    const Ref<Unit> box = assetId ? UnitManager::Inst->Create(*assetId) : nullptr;
    if (!box) return;
    box->Init(true);
    if (const Ref<ItemStateComponent> state = box->GetComponent<ItemStateComponent>()) state->isSceneDrag = true;
    if (const Ref<Object> parent = setUp.target.Parent()) box->Entity().SetParent(*parent);
    box->Entity().SetSiblingIndex(setUp.target.SiblingIndex() + 1);
    FunctionManager::Inst->InstanGameGifGame(box->Entity(), setUp.target);
    setUp.state.SetGiftGame(box->Entity(), false);
    if (!box->GetComponent<GifeBoxFunction>()) box->Entity().AddComponent<GifeBoxFunction>().TargetGame = setUp.target;
}

void ShowParts(SetUp& setUp) {
    setUp.state.SetIsPlayingOwnQuietly(true);
    setUp.state.SetSpriteTrue();
}

/// A machine that money goes back into names, in its next case, the cash machine that takes the money. The shipped
/// table can only name that machine by its template; the room's own machine of that template is named here by its live
/// id, which is what a drop of money looks up. The owner itself is the machine when it is of that template.
void NameTheCashMachineLive(SetUp& setUp) {
    log::Debug("======94{}", AssetIdOf(setUp.target));
    if (setUp.state.AllCase.size() <= kMachineCaseAt) return;
    std::vector<std::string> fields = Split(setUp.state.AllCase[kMachineCaseAt].CaseType, '&');
    if (fields.size() <= kCashMachineField) return;
    const std::optional<std::int64_t> assetId = ParseInt64(fields[kCashMachineField]);
    if (!assetId || *assetId < kFirstAssetId) return;
    const Ref<Unit> self = setUp.target.GetComponent<Unit>();
    const Ref<Unit> machine = self && self->assetId == *assetId ? self : UnitManager::Inst->GetUnitByAsset(*assetId);
    if (!machine) return;
    fields[kCashMachineField] = std::to_string(machine->Id);
    std::string named = fields.front();
    for (std::size_t i = 1; i < fields.size(); ++i) named += '&' + fields[i];
    setUp.state.AllCase[kMachineCaseAt].CaseType = named;
}

/// The bed that folds out of the sofa: one for the room, made when there is none yet.
void SofaBed(SetUp& setUp) {
    log::Debug("沙发床{}", AssetIdOf(setUp.target));
    const std::optional<std::int64_t> assetId = ParseInt64(setUp.parameter);
    if (!assetId) return;
    if (const Ref<Unit> bed = UnitManager::Inst->GetUnitByAsset(*assetId)) {
        const bool shown = bed->Entity().IsActiveInHierarchy();
        if (shown) setUp.state.SetIsPlayingOwnQuietly(true);
        setUp.state.SetChildGame(bed->Entity(), shown);
        return;
    }
    const Ref<Unit> bed = UnitManager::Inst->Create(*assetId);
    if (!bed) return;
    bed->Entity().SetParent(setUp.target);
    bed->Entity().SetSiblingIndex(setUp.target.SiblingIndex() + 1);
    bed->Init(setUp.draggable);
    FunctionManager::Inst->InstanGameGifGame(bed->Entity(), setUp.target);
    setUp.state.SetChildGame(bed->Entity(), false);
}

/// A plant's next stage, which never follows the owner's draggable flag.
void GrowingForm(SetUp& setUp) {
    if (setUp.isReload) return;
    const std::optional<std::int64_t> assetId = ParseInt64(setUp.parameter);
    const Ref<Unit> form = assetId ? CreateBeside(setUp.target, *assetId) : nullptr;
    if (!form) return;
    form->Init(false);
    log::Debug("{} {}", form->Entity().Name(), setUp.target.Name());
    MakeForm(setUp, *form);
}

/// The fruit of a ripe plant, shown and ready to pick.
void FruitMounts(SetUp& setUp) {
    setUp.state.SetSpriteTrue();
    plants::ArmFruit(setUp.target, setUp.parameter);
    plants::ArmFruitInPit(setUp.target, setUp.parameter);
}

void Campfire(SetUp& setUp) {
    log::Debug("篝火=====>{}", AssetIdOf(setUp.target));
    if (setUp.parameter == kCampfireOn) setUp.state.SetIsPlayingOwnQuietly(true);
    if (setUp.parameter == kCampfireOff) setUp.state.SetIsPlayingOwn(false);
}

/// A music device lights the lamp of its state, and after a moment plays that lamp's tune. A restored room gives it
/// the state it was saved in; a fresh one that of its parameter.
void MusicDevice(SetUp& setUp) {
    if (setUp.fields.size() <= kMusicStateField) return;
    std::optional<int> state = ParseInt(setUp.fields[kMusicStateField]);
    if (!state) return;
    const Ref<Item> item = setUp.target.GetComponent<Item>();
    if (setUp.isReload && item && item->data_MusicState > 0) state = item->data_MusicState;
    const Ref<MusicMultifunctionPlay> device = setUp.target.GetComponent<MusicMultifunctionPlay>();
    if (device) device->SetIndex(*state - 1);
    if (!device || !setUp.state.GetMusic(Case::kMusicDevice)) return;
    const Ref<FunctionCompent> music = setUp.state;
    setUp.state.WaitTimeCase(kMusicDeviceDelay, [music, device] {
        if (music && device) music->PlayDeviceMusic(Case::kMusicDevice, device->Index());
    });
}

/// The bedding that spreads out: the room's own when it has one, else a new form of the owner.
void Bedding(SetUp& setUp) {
    log::Debug("铺盖展开！！！{}", Case::kBedding);
    const std::optional<std::int64_t> assetId = ParseInt64(setUp.fields.front());
    if (!assetId) return;
    Ref<Unit> bedding = UnitManager::Inst->GetUnitByAsset(*assetId);
    if (!bedding) {
        bedding = CreateBeside(setUp.target, *assetId);
        if (!bedding) return;
        MakeForm(setUp, *bedding);
    }
    bedding->Init(false);
    if (setUp.fields.size() < 2) return;
    if (const std::optional<int> angle = ParseInt(setUp.fields[1])) {
        bedding->Entity().SetLocalEulerAngles({0, 0, static_cast<float>(*angle)});
    }
}

}  // namespace

void FunctionReferenceTable::SpecialCase(Object& target) {
    if (AssetIdOf(target) == kShutter) RollingFuncion::FollowSurfaces(target);
    salon::SetUpMachine(target);
}

void FunctionReferenceTable::CaseWith(int caseNumber, Object& target, bool) {
    if (caseNumber != Case::kCameraFlash && caseNumber != Case::kInstantCamera) return;
    if (const Ref<FunctionCompent> state = target.GetComponent<FunctionCompent>()) {
        state->SetMusic(caseNumber, FunctionRule::GetMusic(Sound::kShutter));
    }
}

void FunctionReferenceTable::ChackCase(int caseNumber, const std::string& casetype, Object& target, bool isReload) {
    log::Debug("{} {} ChackCase=======>", caseNumber, target.Name());
    if (const std::optional<std::int64_t> assetId = ParseInt64(casetype); assetId && *assetId >= kFirstAssetId) {
        UnitManager::Inst->Add(*assetId);
    }
    const Ref<FunctionCompent> state = target.GetComponent<FunctionCompent>();
    if (!state) return;
    const Ref<ItemStateComponent> itemState = target.GetComponent<ItemStateComponent>();
    SetUp setUp{.target = target,
                .state = *state,
                .parameter = casetype,
                .fields = Split(casetype, '&'),
                .isReload = isReload,
                .draggable = itemState && itemState->isSceneDrag};
    switch (caseNumber) {
        case Case::kSteppingMusic: return StepsFromStation(setUp);
        case Case::kPerformance: return EffectAtParticles(setUp);
        case Case::kPourWithoutSplash:
        case Case::kDripHairColour:
        case Case::kDripHairColourWithEffect: return DropPicture(setUp);
        case Case::kTiltWithEffect: return Stream(setUp);
        case Case::kFormWithContents: return FormWithContents(setUp);
        case Case::kSwapForm:
        case Case::kOtherSwapForm: return PlainForm(setUp, true);
        case Case::kGiftBox: return GiftBox(setUp);
        case Case::kSpriteToggle: return ShowParts(setUp);
        case Case::kSofaBed: return SofaBed(setUp);
        case Case::kGrowingPlant: return GrowingForm(setUp);
        case Case::kFruitMounts: return FruitMounts(setUp);
        case Case::kCampfire: return Campfire(setUp);
        case Case::kShowPictureBriefly: return NameTheCashMachineLive(setUp);
        case Case::kLoggedSetUp: log::Debug("======96{}", AssetIdOf(target)); return;
        case Case::kBedding: return Bedding(setUp);
        case Case::kMusicDevice: return MusicDevice(setUp);
        default: return;
    }
}

}  // namespace rt
