/*
 * Runs one stream in two ways: a tap toggles it, and a container held against colli starts a timed
 * fill. OnUpdate looks for that contact, starts the stream if it is not running and passes its
 * colour to ChangeCup, which waits half a second, stops the stream and fills the container. isOpen
 * keeps a second fill from starting during the wait, while isAstrictTime tells both paths that a
 * tap has the stream running.
 */
#include "behaviours/lab/ChemicalAgent.h"

#include <algorithm>

#include "behaviours/touch/TouchSubscription.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/Game.h"
#include "framework/units/Unit.h"
#include "functions/cases/FunctionCompent.h"

namespace rt {

void ChemicalAgent::OnCreate() { touch::Subscribe(goTouch, ObjectStateType::kUp, {this, &ChemicalAgent::OnTouch}); }

void ChemicalAgent::OnTouch() {
    if (isAstrictTime) {
        isAstrictTime = false;
        StopAnimator();
        return;
    }
    isAstrictTime = true;
    Water();
}

Ref<SpriteRenderer> ChemicalAgent::Stream() const {
    return animator ? animator->Entity().GetComponent<SpriteRenderer>() : nullptr;
}

// White when there are no colours to pick from.
Color ChemicalAgent::GetColor() const { return rangeColors.empty() ? kWhite : random::Pick(rangeColors); }

void ChemicalAgent::Water() {
    if (const Ref<SpriteRenderer> stream = Stream()) stream->color = GetColor();
    if (animator && pos) {
        const Vec3 at = pos->LocalPosition();
        animator->Entity().SetLocalPosition({at.x, at.y, 0});
    }
    PlayAnimator();
    PlayMusic();
}

void ChemicalAgent::PlayAnimator() {
    if (animator) animator->Play(kRunning);
}

void ChemicalAgent::StopAnimator() {
    if (animator) animator->Play(kStopped);
}

void ChemicalAgent::PlayMusic() {
    if (const Ref<AudioSource> source = GetComponent<AudioSource>()) source->Play(source->Clip(), false);
}

void ChemicalAgent::OnUpdate() {
    if (!touchEvent) touchEvent = Game::Manager<TouchEvent>();
    if (!touchEvent || !touchEvent->unit || !touchEvent->NowTouch || !colli) return;
    const Ref<Collider2D> held = touchEvent->NowTouch->GetComponent<Collider2D>();
    if (!held) return;
    const std::vector<Ref<Collider2D>> touched = physics::OverlapCollider(*held, Layer());
    if (std::ranges::find(touched, colli) == touched.end()) return;
    const Ref<FunctionCompent> container = touchEvent->unit->GetComponent<FunctionCompent>();
    if (isOpen || !container || container->IsFull) return;
    // A stream already started by a tap keeps its colour, so the container gets the one on show;
    // otherwise Water draws a new colour here.
    if (!isAstrictTime) Water();
    isOpen = true;
    const Ref<SpriteRenderer> stream = Stream();
    PlayAnimatorColor(touchEvent->unit->Entity(), stream ? stream->color : kWhite);
}

Routine ChemicalAgent::ChangeCup(Ref<Object> target, Color color) {
    co_await Seconds(kFillSeconds);
    // Reset before the target is checked, so that a container lost during the wait does not block
    // later fills.
    isOpen = false;
    // The fill also ends a stream begun by a tap, so the next tap starts it again.
    isAstrictTime = false;
    StopAnimator();
    if (!target) co_return;
    if (const Ref<FunctionCompent> container = target->GetComponent<FunctionCompent>()) {
        container->FullWater(color);
        container->drinkChangeColor = true;
    }
}

}  // namespace rt
