// The function state's set-up, case queries, busy flag, forms, seats and timers.
#include "functions/cases/FunctionCompent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "functions/devices/ColorContainer.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/devices/GifeBoxFunction.h"

namespace rt {
namespace {

/// A plant's first stage, which keeps its animator out of the toggling cases once it has another form.
constexpr std::int64_t kFirstPlantStage = 1501;
// A NowPlay value that equals neither of the two animator states, 0 and 1.
constexpr int kAnimatorLocked = 100;

/// Where a wrapped form stands in front of the thing it wraps.
constexpr float kWrappedFormZ = -0.1f;

}  // namespace

void FunctionCompent::Initialized(std::vector<ColliderData> data) {
    AllCase = std::move(data);
    // An animator found earlier stays in place when the search finds none.
    if (const Ref<Animator> first = Entity().GetComponentInChildren<Animator>()) animator = first;
    const Ref<FunctionSprite> sprites = Sprites();
    // Without presentation data there are no child parts to hide, and the particles below are not
    // started either.
    if (!sprites) return;
    for (const Ref<Object>& child : sprites->AllChildGame) {
        if (child) {
            child->SetActive(false);
        } else {
            log::Error("{}", Entity().Name());
        }
    }
    // Set-up adds the audio source later, so only a unit that brings its own gets its particles here.
    if (SourceIfAny()) PlayEffect();
}

void FunctionCompent::RestAll() {
    for (const Ref<Object>& particles : PlayGame) DestroyNow(particles);
    PlayGame.clear();
    // A source left on the unit would make the next Initialized take it for one that the unit
    // brought itself, and start particles for it.
    if (const Ref<AudioSource> source = SourceIfAny()) DestroyNow(source);
}

std::vector<int> FunctionCompent::GetAllCase() const {
    std::vector<int> numbers;
    for (const ColliderData& data : AllCase) {
        // The search of the result so far drops repeats and keeps the order: cases numbered 5, 3,
        // 5 give 5, 3.
        if (std::ranges::find(numbers, data.OwnNode) == numbers.end()) numbers.push_back(data.OwnNode);
    }
    return numbers;
}

std::vector<int> FunctionCompent::GetAllCase(int caseKind) const {
    std::vector<int> numbers;
    for (const ColliderData& data : AllCase) {
        if (data.ColliderType == caseKind) numbers.push_back(data.OwnNode);
    }
    return numbers;
}

bool FunctionCompent::HadCase(int caseNumber) const {
    return std::ranges::any_of(AllCase, [&](const ColliderData& data) { return data.OwnNode == caseNumber; });
}

std::string FunctionCompent::GetCaseType(int caseNumber) const {
    // When several cases share the number, the first in case-table order answers.
    const auto found = std::ranges::find(AllCase, caseNumber, &ColliderData::OwnNode);
    return found == AllCase.end() ? std::string(kNoCaseText) : found->CaseType;
}

std::optional<std::string> FunctionCompent::GetCaseType(int caseNumber, std::size_t index) const {
    // The range test comes first, so a list that is too short gives nothing even when no case has
    // the number. The index counts through the whole list, not through the cases with that number.
    if (index >= AllCase.size()) return std::nullopt;
    return HadCase(caseNumber) ? AllCase[index].CaseType : std::string(kNoCaseText);
}

std::array<std::int64_t, 2> FunctionCompent::GetTarget(int caseNumber) const {
    // This test has to come before the split: the "0" that GetCaseType gives for a missing case
    // has a single field, and asking for the second would throw. With the case present, "12&3"
    // gives {12, 3}, further fields are ignored, and a missing or non-numeric field throws
    // std::invalid_argument.
    if (!HadCase(caseNumber)) return {0, 0};
    const std::vector<std::string> fields = Split(GetCaseType(caseNumber), '&');
    const auto field = [&](std::size_t index) {
        if (index >= fields.size())
            throw std::invalid_argument("case " + std::to_string(caseNumber) + " needs id&count");
        const std::optional<std::int64_t> value = ParseInt64(fields[index]);
        if (!value)
            throw std::invalid_argument("case " + std::to_string(caseNumber) + ": \"" + fields[index] + "\" is no id");
        return *value;
    };
    return {field(0), field(1)};
}

void FunctionCompent::SetIsPlayingOwn(bool busy) {
    isPlayingOwn_ = busy;
    // A pending action does not need the flag to have been true before; any call with false runs
    // it.
    if (busy || !PlayingOwnAction) return;
    const std::function<void()> pending = std::move(PlayingOwnAction);
    // Cleared before the call, because the action may store a new pending action or set the flag
    // false again. Clearing afterwards would lose the new one, and the nested call would run the
    // old one twice. The explicit null is needed since a moved-from std::function has no specified
    // content.
    PlayingOwnAction = nullptr;
    pending();
}

void FunctionCompent::SetChangeGame(Ref<Object> game, bool active) {
    if (const Ref<Item> item = GetComponent<Item>(); item && item->assetId == kFirstPlantStage) {
        NowPlay = kAnimatorLocked;
    }
    ChangeGame = game;
    if (!ChangeGame) return;
    ChangeGame->SetActive(active);
    // A shown form that already stands beside this unit keeps its place, so that linking the two again when a room is
    // restored does not swap them round at every visit.
    if (active && ChangeGame->Parent() != Entity().Parent()) {
        ChangeGame->SetParent(Entity().Parent());
        // The index counts among the children of the parent, so the parent has to be set first.
        ChangeGame->SetSiblingIndex(Entity().SiblingIndex());
    }
}

void FunctionCompent::SetChangeGameActive(const std::function<void(Object&)>& hadAction) {
    SwapInChangeGame(&hadAction);
}

Ref<Object> FunctionCompent::SetSpecialChangeGameActive() {
    SwapInChangeGame(nullptr);
    // The form is returned whether the call has just shown or just hidden it, and is null when
    // none is set.
    return ChangeGame;
}

// Works as a toggle. Hiding a shown form does not bring this unit back; that is left to the
// caller. A null or empty hadAction is skipped.
void FunctionCompent::SwapInChangeGame(const std::function<void(Object&)>* hadAction) {
    if (!ChangeGame) return;
    if (ChangeGame->IsActiveSelf()) {
        ChangeGame->SetActive(false);
        return;
    }
    Object& form = *ChangeGame;
    form.SetActive(true);
    form.SetParent(Entity().Parent());
    form.SetSiblingIndex(Entity().SiblingIndex());
    // The callback meets the form already active and in its new parent, but before it is placed: a
    // position or scale set in it is overwritten by the next two lines.
    if (hadAction && *hadAction) (*hadAction)(form);
    form.SetPosition(Entity().Position());
    form.SetLocalScale(Entity().LocalScale());
    const Ref<ItemStateComponent> own = GetComponent<ItemStateComponent>();
    if (const Ref<ItemStateComponent> other = form.GetComponent<ItemStateComponent>(); own && other) {
        other->isSceneDrag = own->isSceneDrag;
    }
    Entity().SetActive(false);
}

void FunctionCompent::SetChildGame(Ref<Object> game, bool active) {
    ChildGame = game;
    if (ChildGame) ChildGame->SetActive(active);
}

void FunctionCompent::SetGameActive(Vec3 distance) {
    if (!ChildGame) return;
    if (ChildGame->IsActiveSelf()) {
        ChildGame->SetActive(false);
        return;
    }
    ChildGame->SetActive(true);
    // The distance is subtracted: with the unit at x 5 and a distance of x 2, the child stands at
    // x 3.
    ChildGame->SetPosition(Entity().Position() - distance);
}

void FunctionCompent::SetGiftGame(Ref<Object> game, bool active) {
    GifGame = game;
    if (GifGame) GifGame->SetActive(active);
}

void FunctionCompent::SetIceGame(Ref<Object> game, bool active) {
    IceGame = game;
    if (IceGame) IceGame->SetActive(active);
}

void FunctionCompent::ChangetoGif() {
    if (GifGame) PutWrapped(*GifGame);
}

void FunctionCompent::ChangeToIce() {
    if (IceGame) PutWrapped(*IceGame);
}

void FunctionCompent::PutWrapped(Object& wrapped) {
    wrapped.SetActive(true);
    wrapped.SetParent(Entity().Parent());
    const Vec3 position = Entity().Position();
    // Only x and y follow the unit; its own z is replaced by the fixed one.
    wrapped.SetPosition({position.x, position.y, kWrappedFormZ});
    // One place after the unit among its siblings: a unit at index 4 puts the wrapper at 5.
    wrapped.SetSiblingIndex(Entity().SiblingIndex() + 1);
    Entity().SetActive(false);
}

void FunctionCompent::ChangeGoods() {
    if (const Ref<GifeBoxFunction> box = GetComponent<GifeBoxFunction>()) box->ChangeToTarget();
}

void FunctionCompent::ChangeGoods(bool destroy) {
    if (!destroy) return;
    Entity().SetActive(false);
    Destroy(Entity());
}

std::optional<FunctionCompent::Seat> FunctionCompent::GetStay() {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return std::nullopt;
    for (int index = 0; index < kSeatSlots; ++index) {
        // A slot without its seat point cannot be sat on.
        if (StayState[index] || index >= static_cast<int>(sprites->AllChildGame.size())) continue;
        const Ref<Object> point = sprites->AllChildGame[index];
        if (!point) continue;
        // Marked only once the seat point is known to exist, so a failed search takes nothing.
        // With slot 0 taken and no point for slot 1, slot 2 is handed out. The slot stays taken
        // until its index is passed to OverStay.
        StayState[index] = true;
        return Seat{index, point->Position()};
    }
    return std::nullopt;
}

void FunctionCompent::OverStay(int index) {
    // The range test also lets a unit without a seat pass kNoStayPoint, -1, with no effect.
    if (index >= 0 && index < kSeatSlots) StayState[index] = false;
}

// The action is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive the caller's object.
Routine FunctionCompent::WaitCase(float seconds, std::function<void()> act) {
    co_await Seconds(seconds);
    if (act) act();
}

Routine FunctionCompent::UpdateCase(float seconds, std::function<void()> act, std::function<void()> eachFrame) {
    // The frame action runs before the first wait. With 1 second and frames of 0.4, the rest goes
    // 1, 0.6, 0.2, -0.2: three calls, then act one frame after the last. At zero or less, act runs
    // without any frame.
    for (float remaining = seconds; remaining > 0;) {
        if (eachFrame) eachFrame();
        remaining -= time::Delta();
        co_await NextFrame();
    }
    if (act) act();
}

void FunctionCompent::SetRotateAngle(float degrees) {
    if (const Ref<Object> sprite = Part("sprite")) sprite->SetLocalEulerAngles({0, 0, degrees});
    // Kept even when the unit has no "sprite" part, so RotateAngle gives the last angle set, not
    // one read from the picture.
    angleState_ = degrees;
}

Ref<FunctionSprite> FunctionCompent::Sprites() const { return GetComponent<FunctionSprite>(); }

Ref<Object> FunctionCompent::Part(std::string_view key) const {
    const Ref<NamedReferences> table = GetComponent<NamedReferences>();
    return table && table->ContainsKey(key) ? table->GetObject(key).As<Object>() : nullptr;
}

Ref<SpriteRenderer> FunctionCompent::PartRenderer(std::string_view key) const {
    const Ref<Object> part = Part(key);
    return part ? part->GetComponent<SpriteRenderer>() : nullptr;
}

Ref<ColorContainer> FunctionCompent::Container() const {
    // Hidden children are searched too, since Initialized switches child parts off.
    return Entity().GetComponentInChildren<ColorContainer>(Inactive::kInclude);
}

}  // namespace rt
