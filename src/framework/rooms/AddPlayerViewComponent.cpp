/*
 * Runs the drawer as interruptible routines for opening, closing and changing group, which the
 * button handlers start through Run. A handler first updates isShowAdd or playerTypeIdx, because
 * the button's picture and the routine depend on them. AddPlayers switches the listed characters
 * on and puts them beyond the strip's ends, a slide then moves whichever are active, and
 * RemovePlayers switches everything off once they have slid out. The strip's width is the shared
 * measure behind the background, the colliders, the drag bound and the far ends of the slides.
 */
#include "framework/rooms/AddPlayerViewComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/rooms/AssetIds.h"
#include "framework/rooms/CameraComponent.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/Item.h"

namespace rt {
namespace {

/// The groups after everybody, each shown by its button's picture.
const std::vector<std::int64_t> kSchoolChildren = {
    100006, 100007, 100008, 100010, 100012, 100013, 100014, 100017, 100018, 100019, 100026, 100028,
    100029, 100038, 100040, 100041, 100042, 100045, 100049, 100051, 100053, 100059, 100062, 100063,
    100067, 100070, 100072, 100077, 100080, 100081, 100082, 100083, 100084, 100086, 100087};
const std::vector<std::int64_t> kGrownUpsAtWork = {
    100000, 100004, 100005, 100009, 100016, 100020, 100021, 100022, 100025, 100027, 100030, 100031, 100033, 100034,
    100043, 100044, 100046, 100047, 100048, 100052, 100054, 100056, 100058, 100060, 100061, 100065, 100066, 100068,
    100071, 100073, 100074, 100075, 100076, 100078, 100079, 100085, 100088, 100089, 100090, 100091, 100092};
const std::vector<std::int64_t> kGrandparents = {100035, 100036, 100037, 100050, 100069,
                                                 100094, 100095, 100096, 100097};
const std::vector<std::int64_t> kToddlers = {100002, 100003, 100011, 100015, 100023,
                                             100024, 100032, 100055, 100057, 100064};

// Relies on the character ids running without gaps from kFirstCharacter.
std::vector<std::int64_t> Everybody() {
    std::vector<std::int64_t> all;
    for (int i = 0; i < AssetId::kCharacterCount; ++i) all.push_back(AssetId::kFirstCharacter + i);
    return all;
}

bool IsCharacter(const Object& object) {
    const Ref<ItemStateComponent> state = object.GetComponent<ItemStateComponent>();
    return state && state->type == ItemType::kCharacter;
}

// An object without an Item belongs to no group, so AddPlayers leaves it switched off.
bool IsListed(const std::vector<std::int64_t>& group, const Object& character) {
    const Ref<Item> item = character.GetComponent<Item>();
    return item && std::ranges::find(group, item->assetId) != group.end();
}

}  // namespace

void AddPlayerViewComponent::Fields(FieldVisitor& field) {
    field("dragContent", dragContent);
    field("trContent", trContent);
    field("sprContent", sprContent);
    field("goShowAdd", goShowAdd);
    field("goChangeAdd", goChangeAdd);
    field("goDragContent", goDragContent);
    field("sprShowAdd", sprShowAdd);
    field("sprChangeAdd", sprChangeAdd);
    field("spShowAddOpen", spShowAddOpen);
    field("spShowAddClose", spShowAddClose);
    field("rcPlayer", rcPlayer);
    field("spChangeAdds", spChangeAdds);
    field("posXShowAdd", posXShowAdd);
    field("posXChangeAdd", posXChangeAdd);
    field("speed", speed);
    field("inertia", inertia);
}

void AddPlayerViewComponent::AddContent(Object& character) {
    character.SetParent(trContent);
    // A closed drawer shows nobody; opening it lays out and switches on whom its group lists.
    if (!isShowAdd && IsCharacter(character)) character.SetActive(false);
}

void AddPlayerViewComponent::Reset() {
    isShowAdd = false;
    goShowAdd->SetLocalPosition({posXShowAdd, kButtonY, kShowButtonZ});
    // The group button waits at the same x as the open button and a little behind it, so it seems
    // to come out from there when the drawer opens.
    goChangeAdd->SetLocalPosition({posXShowAdd, kButtonY, 0});
    sprShowAdd->sprite = spShowAddOpen;
    SetStripWidth(0);
    trContent->SetLocalPosition(kContentAt);
}

void AddPlayerViewComponent::OnUpShowAdd(Object&) {
    log::Debug("OnUpShowAdd");
    // Flipped before anything else: it picks the routine below, and ChangeShowSp reads it when the
    // button stands edgeways.
    isShowAdd = !isShowAdd;
    PlaySwitchShow();
    Run(isShowAdd ? &AddPlayerViewComponent::Open : &AddPlayerViewComponent::Close);
}

Routine AddPlayerViewComponent::Close() {
    tween::Kill(goChangeAdd);
    goChangeAdd->SetLocalPosition({posXChangeAdd, kButtonY, 0});
    tween::LocalMoveX(goChangeAdd, posXShowAdd, kButtonSlideSeconds);
    // The characters have to stay active until the slide is over, since it moves only active ones;
    // hiding them first would leave it nothing to move.
    Task<> out = PlayRemoveAction();
    co_await out;
    RemovePlayers();
    SetContentHit(false);
}

Routine AddPlayerViewComponent::Open() {
    // Has to come before PlayAddAction, which collects the characters that are switched on at that
    // moment and slides them from where they were just put.
    AddPlayers();
    tween::Kill(goChangeAdd);
    goChangeAdd->SetLocalPosition({posXShowAdd, kButtonY, 0});
    tween::LocalMoveX(goChangeAdd, posXChangeAdd, kButtonSlideSeconds);
    SetContentHit(true);
    Task<> in = PlayAddAction();
    co_await in;
}

void AddPlayerViewComponent::OnUpChangeAdd(Object&) {
    log::Debug("OnUpChangeAdd");
    // Steps round the groups: after group 4, (4 + 1) % 5 is 0, which is everybody again.
    playerTypeIdx = (playerTypeIdx + 1) % kGroupCount;
    PlaySwitchChange();
    Run(&AddPlayerViewComponent::ChangeGroup);
}

Routine AddPlayerViewComponent::ChangeGroup() {
    Task<> out = PlayRemoveAction();
    co_await out;
    // The old group is hidden only after it has slid out, and the new one is laid out only then,
    // so the two are not seen on the strip together.
    RemovePlayers();
    AddPlayers();
    Task<> in = PlayAddAction();
    co_await in;
}

void AddPlayerViewComponent::Run(Routine (AddPlayerViewComponent::*flow)()) {
    // A second press within a slide takes over from the first, which would otherwise finish on top of it.
    flow_.Stop();
    flow_ = (this->*flow)();
}

void AddPlayerViewComponent::OnUpContent(Object&) {
    log::Debug("OnUpContent");
    isDrag = false;
    // The fling's size serves as both distance and duration: an inertia of -3 carries the strip 3
    // units to the left in 3 seconds. The bounds are applied on each update, so a long fling stops
    // at the strip's end.
    tween::BlendableLocalMoveBy(trContent, {inertia, 0, 0}, std::abs(inertia))
        .SetEase(Ease::kOutExpo)
        .OnUpdate({this, &AddPlayerViewComponent::KeepWithinBounds});
    dragUp();
}

void AddPlayerViewComponent::KeepWithinBounds() {
    const Vec3 at = trContent->LocalPosition();
    // With a strip 138 wide and a limit of 10, the content may go 59 either way, so an x of 65 is
    // brought back to 59. A closed strip has width 0 and a negative DragBound; raising it to 0
    // keeps the low end given to std::clamp from lying above the high end.
    const float bound = std::max(DragBound(), 0.0f);
    if (std::abs(at.x) > bound) trContent->SetLocalPosition({std::clamp(at.x, -bound, bound), at.y, at.z});
}

void AddPlayerViewComponent::OnDragDown() {
    if (const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst) panning->SetIsRun(false);
}

void AddPlayerViewComponent::OnDragUp() {
    if (const Ref<WolrdMoveComponent> panning = WolrdMoveComponent::Inst) panning->SetIsRun(true);
}

void AddPlayerViewComponent::AddPlayers() {
    OnAddPlayers();
    const int shown = static_cast<int>(ActiveCharacters().size());
    const std::vector<std::int64_t>& group = roleIdTeam[playerTypeIdx];
    const std::vector<Ref<Object>> children = trContent->Children();
    // The listed characters are counted before anyone is moved, because the count gives the width
    // and the width gives the starting places.
    const auto listed = std::ranges::count_if(
        children, [&group](const Ref<Object>& child) { return IsCharacter(*child) && IsListed(group, *child); });
    const float width = StripWidth(static_cast<int>(listed));
    log::Debug("limit:{}", limit);
    log::Debug("w:{}", width);
    SetStripWidth(width);
    for (int k = 0; k < static_cast<int>(children.size()); ++k) {
        Object& child = *children[k];
        if (!IsCharacter(child)) {
            // Children that are not characters are shown whatever the group, and keep their place.
            child.SetActive(true);
            continue;
        }
        child.SetActive(IsListed(group, child));
        // Off the strip at either end, to slide in from there.
        child.SetLocalPosition({k < shown / 2 + 1 ? -width : width, kCharacterY, 0});
    }
    // A strip dragged aside earlier starts from the middle again.
    trContent->SetLocalPosition(kContentAt);
}

void AddPlayerViewComponent::RemovePlayers() {
    // Takes in the children that are not characters too; AddPlayers switches those back on.
    for (const Ref<Object>& child : trContent->Children()) child->SetActive(false);
    OnRemovePlayers();
}

void AddPlayerViewComponent::OnAddPlayers() {
    if (const Ref<CameraComponent> camera = CameraComponent::Inst) {
        tween::LocalMoveY(camera->Entity(), kOpenCameraY, kCameraSeconds);
    }
    // Set even when there is no camera to lower.
    isOpen = true;
}

void AddPlayerViewComponent::OnRemovePlayers() {
    if (const Ref<CameraComponent> camera = CameraComponent::Inst)
        tween::LocalMoveY(camera->Entity(), 0, kCameraSeconds);
    isOpen = false;
}

Task<> AddPlayerViewComponent::PlayAddAction() {
    // The first half from the middle leftwards, the rest from one slot right of it rightwards.
    return Slide([](int i, int half) { return i <= half ? -kSlot * i : kSlot * (i - half); },
                 "PlayAddAction=========>");
}

Task<> AddPlayerViewComponent::PlayRemoveAction() {
    const float width = width_;
    // The strip reaches half its width either way from the middle, so a whole width takes a
    // character well past its end: on a strip of 138, to 138 where the end is at 69.
    return Slide([width](int i, int half) { return i <= half ? -width : width; }, "PlayRemoveAction=========>");
}

Task<> AddPlayerViewComponent::Slide(std::function<float(int index, int half)> toX, const char* logText) {
    // Ends the slide before this one, which could otherwise pull the same characters towards other
    // places.
    slide_.Kill();
    const std::vector<Ref<Object>> characters = ActiveCharacters();
    const int half = static_cast<int>(characters.size()) / 2;
    const Sequence slide = tween::NewSequence(this);
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
        // Inserting each move at time 0 lets them run side by side, so the slide takes
        // kSlideSeconds however many characters there are.
        slide.Insert(0, tween::LocalMoveX(characters[i], toX(i, half), kSlideSeconds));
    }
    log::Debug("{}{}", logText, characters.size());
    slide_ = slide;
    Task<> ended = slide.Ended();
    co_await ended;
}

std::vector<Ref<Object>> AddPlayerViewComponent::ActiveCharacters() const {
    std::vector<Ref<Object>> characters;
    for (const Ref<Object>& child : trContent->Children()) {
        if (child->IsActiveSelf() && IsCharacter(*child)) characters.push_back(child);
    }
    return characters;
}

void AddPlayerViewComponent::PlaySwitchShow() {
    Flip(*goShowAdd, showFlip_, {this, &AddPlayerViewComponent::ChangeShowSp});
}

void AddPlayerViewComponent::PlaySwitchChange() {
    Flip(*goChangeAdd, changeFlip_, {this, &AddPlayerViewComponent::ChangeSp});
}

void AddPlayerViewComponent::Flip(Object& button, Sequence& flip, Callback<> showOtherPicture) {
    flip.Kill();
    const Vec3 scale = button.LocalScale();
    // Only y and z are taken from the present scale, while x returns to a fixed 1. A turn cut
    // short at an x of 0.4 would otherwise leave the button narrow for good. The picture changes
    // while x is 0 and the button cannot be seen.
    flip = tween::NewSequence(this)
               .Append(tween::Scale(button, {0, scale.y, scale.z}, kFlipSeconds))
               .AppendCallback(std::move(showOtherPicture))
               .Append(tween::Scale(button, {1, scale.y, scale.z}, kFlipSeconds));
}

void AddPlayerViewComponent::ChangeShowSp() { sprShowAdd->sprite = isShowAdd ? spShowAddClose : spShowAddOpen; }

void AddPlayerViewComponent::ChangeSp() {
    // A group without a picture of its own leaves the previous one on the button.
    if (playerTypeIdx < static_cast<int>(spChangeAdds.size())) sprChangeAdd->sprite = spChangeAdds[playerTypeIdx];
}

float AddPlayerViewComponent::StripWidth(int characters) const {
    // For 35 characters the outermost stands at 2 * 17 = 34, which needs 72, so the narrowest
    // strip of 138 wins. For 80 it stands at 80 and the strip grows to 164, unless the screen is
    // wider still.
    const float outermost = kSlot * static_cast<float>(characters / 2);
    return std::max({2 * limit, kNarrowestStrip, 2 * (outermost + kSlot)});
}

void AddPlayerViewComponent::SetStripWidth(float width) {
    // Kept for DragBound and for PlayRemoveAction, which read it long after the layout.
    width_ = width;
    // A closed strip loses its height as well, so no thin line of background is left.
    sprContent->size = width == 0 ? Vec2(0) : Vec2(width, kStripHeight);
    if (const Ref<BoxCollider2D> box = sprContent->GetComponent<BoxCollider2D>()) {
        box->SetSize({width, box->Size().y});
    }
    // What is dropped anywhere on the strip lands in it, however far the strip has been dragged.
    if (const Ref<BoxCollider2D> landing = trContent->GetComponent<BoxCollider2D>(); landing && width > 0) {
        landing->SetSize({width, landing->Size().y});
    }
}

void AddPlayerViewComponent::SetContentHit(bool on) {
    if (const Ref<Collider2D> hit = trContent->GetComponent<Collider2D>()) hit->SetEnabled(on);
}

void AddPlayerViewComponent::OnCreate() {
    Inst = this;
    isOpen = false;
    AddButtonRelays();
    dragDown = {this, &AddPlayerViewComponent::OnDragDown};
    dragUp = {this, &AddPlayerViewComponent::OnDragUp};
    // The keys have to match the values that playerTypeIdx steps through, 0 to kGroupCount - 1.
    // The lookup in AddPlayers uses the map's operator[], so a missing key would quietly give an
    // empty group.
    roleIdTeam = {
        {kEverybody, Everybody()}, {1, kSchoolChildren}, {2, kGrownUpsAtWork}, {3, kGrandparents}, {4, kToddlers}};
}

}  // namespace rt
