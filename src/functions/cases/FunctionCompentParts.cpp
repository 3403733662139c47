// The function state's particles, child parts, liquid, water drops, spray and moves.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/Item.h"
#include "framework/units/Unit.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/Metronome.h"
#include "functions/devices/ColorContainer.h"
#include "functions/devices/FunctionSprite.h"

namespace rt {
namespace {

constexpr const char* kNoPresentationData = "FunctionSprite不存在";

/// A cup under a dispenser fills this long after the pour begins.
constexpr float kFillDelay = 0.5f;

/// A water drop: its size, how far up the screen its fall is measured, and its steps.
constexpr float kDropScale = 2;
constexpr Vec2 kDropMeasurePoint{0, 150};
// Fifty steps of 0.02 seconds make a fall of one second.
constexpr float kDropStepSeconds = 0.02f;
// Fifty steps of 0.05 add up to 2.5 times the measured height. With a measured y of -4 the drop
// moves -0.2 a step and -10 in all.
constexpr float kDropFallPerStep = 0.05f;  ///< Of the measured height.
constexpr int kDropSteps = 50;
constexpr Vec2 kDropBox{1, 1};
constexpr float kDropReach = 100;
constexpr float kDropRest = 1.5f;  ///< Before the next drop may fall.
constexpr const char* kHairKey = "Hair";

/// The spray tilts its picture down and up again in small turns.
constexpr int kSprayTurns = 10;
// Ten turns of 3 degrees tilt the picture by 30, in 0.3 seconds down and 0.2 seconds up.
constexpr float kSprayTurnDegrees = 3;
constexpr float kSprayDownSeconds = 0.03f, kSprayUpSeconds = 0.02f;
constexpr float kSprayHoldStep = 0.1f;

/// The named references on the object or above it that name a character's hair; nothing when there are none.
Ref<NamedReferences> HairOwner(Object& hit) {
    // Climbs from the hit object towards the root and takes the nearest table that has the key;
    // tables without it are passed over.
    for (Ref<Object> object = hit; object; object = object->Parent()) {
        const Ref<NamedReferences> table = object->GetComponent<NamedReferences>();
        if (table && table->ContainsKey(kHairKey)) return table;
    }
    return nullptr;
}

// Turns from the present rotation, so the same number of turns with the opposite sign brings the
// object back.
void TurnZ(Object& object, float degrees) {
    object.SetLocalRotation(object.LocalRotation() * FromEuler({0, 0, degrees}));
}

}  // namespace

// Copies the particles object of the data under the unit. The copies are collected in PlayGame,
// which SwitchMusicOff and WaitCase empty again.
void FunctionCompent::PlayEffect() {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites || !sprites->ParticalGame) return;
    Object& particles = Instantiate(*sprites->ParticalGame, Entity());
    particles.SetActive(true);
    if (sprites->ParticalPosition) particles.SetPosition(sprites->ParticalPosition->Position());
    PlayGame.push_back(particles);
}

void FunctionCompent::PlayPartical() {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return;
    for (const Ref<Object>& child : sprites->AllChildGame) {
        if (!child) continue;
        // The child is switched on before its particles are played, since particles do not run on
        // an inactive object. A child without particles is simply shown.
        child->SetActive(true);
        if (const Ref<ParticleSystem> particles = child->GetComponent<ParticleSystem>()) particles->Play();
    }
}

void FunctionCompent::StopPartical() {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return;
    for (const Ref<Object>& child : sprites->AllChildGame) {
        if (!child) continue;
        child->SetActive(false);
        if (const Ref<ParticleSystem> particles = child->GetComponent<ParticleSystem>()) particles->Stop();
    }
}

void FunctionCompent::SetSpriteTrue() {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return log::Error(kNoPresentationData);
    for (const Ref<Object>& child : sprites->AllChildGame) {
        if (child) child->SetActive(true);
    }
}

// Shows the children and gives each one that has a renderer the same picture.
void FunctionCompent::SetSpriteTrue(const Ref<Sprite>& sprite) {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return log::Error(kNoPresentationData);
    for (const Ref<Object>& child : sprites->AllChildGame) {
        if (!child) continue;
        child->SetActive(true);
        if (const Ref<SpriteRenderer> renderer = child->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    }
}

void FunctionCompent::SetSpriteFalse() {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return log::Error(kNoPresentationData);
    for (const Ref<Object>& child : sprites->AllChildGame) {
        if (child) child->SetActive(false);
    }
}

// Cleans up after a case: when the time is over, the copies made by PlayEffect are destroyed and
// the children hidden.
Routine FunctionCompent::WaitCase(float seconds) {
    co_await Seconds(seconds);
    for (const Ref<Object>& particles : PlayGame) Destroy(particles);
    PlayGame.clear();
    SetSpriteFalse();
}

// IsFull is set even without a container, so the state does not depend on there being something to
// colour.
void FunctionCompent::FullWater(Color color) {
    IsFull = true;
    if (const Ref<ColorContainer> container = Container()) container->ChangeColor(color);
}

void FunctionCompent::ClearWater() {
    IsFull = false;
    if (const Ref<ColorContainer> container = Container()) container->HideColor();
}

// Without a container or its renderer the result is a default colour, which does not tell whether
// the unit is full.
Color FunctionCompent::GetWaterColor() const {
    const Ref<ColorContainer> container = Container();
    return container && container->SPRenderer ? container->SPRenderer->color : Color{};
}

// The cup under a dispenser is filled half a second later, through its own FullWater.
void FunctionCompent::PlayAnimatorColor(Ref<Object> receiver, Color color) {
    if (!receiver) return;
    std::function<void()> fill = [receiver, color] {
        // The receiver may have been destroyed during the delay, so it is tested again when the
        // fill is due.
        if (!receiver) return;
        if (const Ref<FunctionCompent> cup = receiver->GetComponent<FunctionCompent>()) cup->FullWater(color);
    };
    WaitCase(kFillDelay, std::move(fill));
}

void FunctionCompent::PlayAnimator(int, Ref<Object> receiver, Color color) {
    PlayAnimator();
    PlayAnimatorColor(receiver, color);
}

// Lets one drop fall from ChildGame, which serves both as the model to copy and as the starting
// point. IsDrippy is raised here and lowered by PlayWatrerDown only after the rest that follows
// the fall.
void FunctionCompent::SetWaterPlay(std::function<void(Vec3)> splash, std::function<void(Color, Object&)> tint) {
    if (!ChildGame) return;
    IsDrippy = true;
    Object& drop = Instantiate(*ChildGame);
    const Vec3 from = ChildGame->Position();
    drop.SetPosition({from.x, from.y, 0});
    drop.SetActive(true);
    drop.SetLocalRotation(kNoRotation);
    drop.SetParent(Entity());
    // Scaled after the change of parent, so the factor applies to the local scale the drop has
    // under the unit.
    drop.SetLocalScale(drop.LocalScale() * kDropScale);
    PlayWatrerDown(drop, std::move(splash), std::move(tint));
}

// Moves the drop step by step and looks for hair at each one. The first fitting hit reports its
// colour through tint and its place through splash, and ends the fall; either callback may be
// empty.
Routine FunctionCompent::PlayWatrerDown(Ref<Object> drop, std::function<void(Vec3)> splash,
                                        std::function<void(Color, Object&)> tint) {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera the height is 0, and the drop stays in place for its fifty steps.
    const float fallHeight = camera ? camera->ScreenToWorld(kDropMeasurePoint).y : 0;
    const Metronome steps(kDropStepSeconds);
    for (int step = 0; step < kDropSteps && drop; ++step) {
        while (!steps.Due(step + 1)) co_await NextFrame();
        // The drop may have been destroyed while the routine waited for the step.
        if (!drop) break;
        Vec3 at = drop->Position();
        at.y += kDropFallPerStep * fallHeight;
        drop->SetPosition(at);
        const Vec3 forward = drop->Rotation() * Vec3(0, 0, 1);
        for (const RaycastHit& hit : physics::BoxCastAll(Vec2(at), kDropBox, 0, Vec2(forward), kDropReach)) {
            Object& hitObject = hit.collider->Entity();
            const Ref<Item> owner = hitObject.GetComponentInParent<Item>();
            // Hits that belong to no item, or to the unit the drop comes from, do not count;
            // otherwise the unit could catch its own drop.
            if (!owner || &owner->Entity() == &Entity()) continue;
            const Ref<NamedReferences> hair = HairOwner(hitObject);
            if (!hair) continue;
            const Ref<SpriteRenderer> picture = drop->GetComponentInChildren<SpriteRenderer>(Inactive::kInclude);
            const Ref<Unit> character = hitObject.GetComponentInParent<Unit>();
            // A drop without a picture tints white. Hair that belongs to no character gets a
            // splash but no tint.
            if (tint && character) tint(picture ? picture->color : kWhite, character->Entity());
            const Ref<Object> hairObject = hair->GetObject(kHairKey).As<Object>();
            if (splash) splash(hairObject ? hairObject->Position() : at);
            step = kDropSteps;  // The drop ends after this step.
            // Leaves the list of hits, so one drop cannot splash on two heads; the raised step
            // count then ends the outer loop.
            break;
        }
    }
    Destroy(drop);
    // The rest is kept whether or not the drop hit something.
    co_await Seconds(kDropRest);
    IsDrippy = false;
}

// Tilts the picture down, starts effect and sound at the lowest point, tilts it up again while
// they play, and then holds. The busy state is released at the very end.
Routine FunctionCompent::WaitPenwu(float seconds) {
    const Ref<Object> sprite = Part("sprite");
    const Metronome down(kSprayDownSeconds);
    for (int turn = 1; turn <= kSprayTurns; ++turn) {
        if (sprite) TurnZ(*sprite, -kSprayTurnDegrees);
        while (!down.Due(turn)) co_await NextFrame();
    }
    SetEffectPlayLoop(false);
    PlayMusic(false, Case::kSpray);
    const Metronome up(kSprayUpSeconds);
    for (int turn = 1; turn <= kSprayTurns; ++turn) {
        if (sprite) TurnZ(*sprite, kSprayTurnDegrees);
        while (!up.Due(turn)) co_await NextFrame();
    }
    const Metronome hold(kSprayHoldStep);
    float held = 0;
    // The first beat needs only a positive time; from the second on, the unit must still be busy,
    // so clearing that state ends the hold early. With 0.25 seconds it takes three beats, about
    // 0.3.
    for (int beat = 1; held < seconds && (beat == 1 || IsPlayingOwn()); ++beat) {
        log::Debug("IsHere: {}", held);
        held += kSprayHoldStep;
        while (!hold.Due(beat)) co_await NextFrame();
    }
    SetIsPlayingOwn(false);
}

// Slides the unit up or down over the seconds written in the case's type. Without sprites or a
// readable number it only releases the unit, so a bad entry cannot leave it busy.
Routine FunctionCompent::PlayMove_I(int caseNumber) {
    const Ref<FunctionSprite> sprites = Sprites();
    const std::optional<float> seconds = HadCase(caseNumber) ? ParseFloat(GetCaseType(caseNumber)) : std::nullopt;
    if (!sprites || !seconds) {
        SetIsPlayingOwn(false);
        co_return;
    }
    const float distance = sprites->MovePosition, direction = sprites->IsMove ? -1.0f : 1.0f;
    // With a time of 0 or less the loop is not entered, so the division below never sees a zero.
    for (float elapsed = 0; elapsed < *seconds;) {
        const float step = time::Delta();
        elapsed += step;
        Vec3 at = Entity().Position();
        // Each frame moves its share of the distance: with 2 units in 4 seconds, a frame of 0.02
        // seconds moves 0.01.
        at.y += direction * step * distance / *seconds;
        Entity().SetPosition(at);
        co_await NextFrame();
    }
    // Flipped only when the move is done, so the next call goes the other way. The sprites are
    // fetched again because they may have gone meanwhile.
    if (const Ref<FunctionSprite> still = Sprites()) still->IsMove = !still->IsMove;
    SetIsPlayingOwn(false);
}

// Faces the unit towards the target by a half turn about the y axis. From x 1 to x 3 the
// difference is -2 and the unit is turned; to a smaller x it stands unturned; at the same x it
// keeps its facing.
void FunctionCompent::MoveRotateControl(Vec3 position) {
    const float ahead = NowPos.x - position.x;
    if (ahead < 0) Entity().SetLocalEulerAngles({0, -180, 0});
    if (ahead > 0) Entity().SetLocalEulerAngles({0, 0, 0});
}

void FunctionCompent::SetRotationNormal(Vec3 movePosition) {
    const Ref<Object> sprite = Part("sprite");
    // Straightened before the bounds are read below, since a tilted picture has a different height
    // in the world.
    if (sprite) sprite->SetRotation(kNoRotation);
    Entity().SetLocalPosition({movePosition.x, 0, 0});
    const Ref<SpriteRenderer> renderer = PartRenderer("sprite");
    if (!renderer) return;
    Vec3 at = Entity().Position();
    // Lowers the unit by the full height of its picture: one 2 units high goes down by 2. Without
    // a renderer the unit stays at the local position set above.
    at.y -= renderer->WorldBounds().Size().y;
    Entity().SetPosition(at);
}

}  // namespace rt
