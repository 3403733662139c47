/*
 * Runs a gift belt: the open button builds a packed box and sets it riding, and each fixed update
 * moves whatever lies on the belt. OnCreate finds the parts by child name and loads the gift
 * table, then OnEnable and OnDisable add and remove the touch relays; outside the game scene
 * neither table nor relays are set up. A press goes through OpenGift, which spends one of count,
 * to AddGift, which nests items in an optional container in a box, and on to AddItem and the
 * prompt film.
 */
#include "behaviours/props/BeltGift.h"

#include "behaviours/props/BeltGiftBox.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"
#include "framework/core/Init.h"
#include "framework/units/Unit.h"
#include "framework/units/UnitManager.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {
namespace {

constexpr const char* kFilmFolder = "Picture/";
/// The film that asks for the box to be tapped open, and the one that loops after it.
constexpr const char* kPromptFilm = "点击领取礼物";
constexpr const char* kLoopFilm = "Picture/循环1";
constexpr float kLoopAfter = 3;
constexpr float kButtonUpAfter = 1;
/// Just in front of what holds it.
constexpr float kWrappedZ = -0.005f;

bool InGame() { return Scene::Current().Name() == Init::kSceneName; }

/// A unit of that template, set up to be dragged; nothing when there is none.
Ref<Unit> CreateDraggable(std::int64_t assetId) {
    if (!UnitManager::Inst) return nullptr;
    const Ref<Unit> unit = UnitManager::Inst->Create(assetId);
    if (unit) unit->Init(true);
    return unit;
}

void Wrap(Object& thing, Object& place) {
    thing.SetParent(place, Keep::kWorldPose);
    Vec3 local = thing.LocalPosition();
    // Only the depth is changed; x and y stay where the kept world pose puts them.
    local.z = kWrappedZ;
    thing.SetLocalPosition(local);
}

}  // namespace

void BeltGift::OnCreate() {
    content = BeltGiftBox::InnerSurface(Entity());
    touchVideo = Entity().Find("touchVideo");
    beltClose = Entity().Find("beltClose");
    orderOpen = Entity().Find("orderOpen");
    orderClose = Entity().Find("orderClose");
    if (const Ref<Object> button = Entity().Find("beltOpen")) animBeltOpen = button->GetComponent<Animator>();
    if (const Ref<Object> screen = Entity().Find("video")) video = screen->GetComponent<VideoPlayer>();
    if (!InGame()) return;
    if (const Ref<ConfigComponent> config = Game::Manager<ConfigComponent>()) {
        // Without the table the list is left as it was, and AddGift does nothing while that is
        // empty.
        if (config->GetCategory<GiftConfig>()) listGiftConfig = config->GetAll<GiftConfig>();
    }
}

void BeltGift::OnEnable() {
    if (!InGame()) return;
    if (animBeltOpen) {
        // Added on each enable and destroyed on each disable, so that switching the belt off and
        // on does not stack relays.
        openRelay_ = animBeltOpen->Entity().AddComponent<MouseEvent>();
        openRelay_->onUpEvent = {this, &BeltGift::OpenGift};
    }
    if (touchVideo) {
        videoRelay_ = touchVideo->AddComponent<MouseEvent>();
        videoRelay_->onUpEvent = {this, &BeltGift::ToggleVideo};
    }
}

void BeltGift::OnDisable() {
    if (openRelay_) DestroyNow(openRelay_);
    if (videoRelay_) DestroyNow(videoRelay_);
}

void BeltGift::OnFixedUpdate() {
    if (!content) return;
    for (const Ref<Object>& riding : content->Children()) {
        Vec3 local = riding->LocalPosition();
        // Things travel towards higher x, and the wrap comes before the step. With startX -5, endX
        // 5 and speed 0.1, a thing at 5 goes to -4.9 in this tick.
        if (local.x >= endX) local.x = startX;
        local.x += speed;
        riding->SetLocalPosition(local);
    }
}

void BeltGift::AddItem(Object& trans, bool bo) {
    log::Debug("AddItem=={}", trans.Name());
    if (!content) return;
    // The belt itself, or anything that holds it, cannot ride on it.
    for (Ref<Object> above = content; above; above = above->Parent()) {
        if (above == Ref(trans)) return;
    }
    trans.SetParent(*content, Keep::kWorldPose);
    // A new gift enters at startX, while a thing added with bo false keeps the x at which it was
    // let go over the belt.
    const float x = bo ? startX : trans.LocalPosition().x;
    // The depth is flattened to 0 and y is random about the belt's origin: a height of 2 gives -1
    // to 1.
    trans.SetLocalPosition({x, random::Range(-height / 2, height / 2), 0});
}

void BeltGift::AddGift() {
    if (listGiftConfig.empty()) return;
    const GiftConfig& row = random::Pick(listGiftConfig);
    const Ref<Unit> box = CreateDraggable(random::Pick(kBoxes));
    if (!box) return;
    Ref<Object> place = BeltGiftBox::InnerSurface(box->Entity());
    // Switched off before anything is parented to it, so that the contents do not show while the
    // box rides.
    if (place) place->SetActive(false);
    if (row.unitA != 0 && place) {
        if (const Ref<Unit> container = CreateDraggable(row.unitA)) {
            Wrap(container->Entity(), *place);
            // From here on the items go into the container. If it could not be created, place is
            // still the box's surface and they go straight into the box.
            place = BeltGiftBox::InnerSurface(container->Entity());
        } else {
            log::Error("gift {}: no container {}", row.Id, row.unitA);
        }
    }
    // Ids are joined by '&', so "101&102" packs two items. One that is not a number or has no
    // template is logged and skipped, and the rest are still packed.
    for (const std::string& id : Split(row.unitB, '&')) {
        if (!place) break;
        const std::optional<std::int64_t> assetId = ParseInt64(id);
        const Ref<Unit> thing = assetId ? CreateDraggable(*assetId) : nullptr;
        if (!thing) {
            log::Error("gift {}: no item \"{}\"", row.Id, id);
            continue;
        }
        Wrap(thing->Entity(), *place);
    }
    AddItem(box->Entity(), true);
    PlayVedio(kPromptFilm);
}

void BeltGift::PlayVedio(const std::string& name) {
    if (!video) return;
    video->clip = resources::Load<VideoClip>(kFilmFolder + name);
    video->loop = false;
    video->Play();
    // The loop follows the latest prompt: an earlier one's switch would cut this one short.
    loopSwitch_.Kill();
    // The switch comes three seconds after the prompt starts, whether or not that film has ended.
    loopSwitch_ = tween::After(kLoopAfter, {this, [this] {
                                                if (!video) return;
                                                video->clip = resources::Load<VideoClip>(kLoopFilm);
                                                video->loop = true;
                                                video->Play();
                                            }});
}

void BeltGift::OpenGift(Object&) {
    if (count <= 0) return;
    AddGift();
    if (animBeltOpen) {
        animBeltOpen->Play("1");
        tween::After(kButtonUpAfter, {this, [this] {
                                          // Checked again, since the button may be gone a second
                                          // later.
                                          if (animBeltOpen) animBeltOpen->Play("0");
                                      }});
    }
    // With count at 2, the first press returns here at 1; the second reaches 0 and goes on to show
    // the closed signs and hide the button.
    if (--count > 0) return;
    if (beltClose) beltClose->SetActive(true);
    if (orderClose) orderClose->SetActive(true);
    if (animBeltOpen) animBeltOpen->Entity().SetActive(false);
    if (orderOpen) orderOpen->SetActive(false);
}

void BeltGift::ToggleVideo(Object&) {
    log::Debug("touchVideo");
    if (!video) return;
    // Enabled before the toggle, as the touch may come while the player is switched off.
    video->SetEnabled(true);
    if (video->IsPlaying()) {
        video->Stop();
    } else {
        video->Play();
    }
}

}  // namespace rt
