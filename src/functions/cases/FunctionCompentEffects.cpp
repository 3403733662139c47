// The function state's skeletal effect: the family of `SetEffectPlay` members and the routines that end them.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/Metronome.h"
#include "functions/devices/FunctionSprite.h"

namespace rt {
namespace {

/// A wait longer than this replays the effect in rounds instead of once.
constexpr float kLongestSingleWait = 2;
/// How long a busy unit that started a looping effect stays busy.
constexpr float kLoopBusySeconds = 2;
/// A looping effect ends by itself only when it was given longer than this.
constexpr float kShortestTimedLoop = 0.5f;
/// How often the end timer looks whether someone else has stopped the effect.
constexpr int kEndChecks = 50;

/// The two-state effect: the case that switches it, the case that switches it on, their animations and pictures.
constexpr int kSwitchCase = 1, kSwitchOnCase = 2;
constexpr std::size_t kOnAnimation = 1, kOffAnimation = 3;
constexpr std::size_t kOffPicture = 0, kOnPicture = 1;

// Picks an animation by its place in the skeleton's list, so the order of the animations in the
// data matters. A missing skeleton or an index past the end gives an empty name instead of reading
// outside the list.
std::string AnimationName(const SkeletonAnimation& skeleton, std::size_t index) {
    if (!skeleton.skeleton || index >= skeleton.skeleton->Animations().size()) return {};
    return skeleton.skeleton->Animations()[index].name;
}

}  // namespace

// Null both when the unit has no presentation data and when that data names no effect, so callers
// test the one result for both.
Ref<Object> FunctionCompent::EffectObject() const {
    const Ref<FunctionSprite> sprites = Sprites();
    return sprites ? sprites->Effect : nullptr;
}

// A null argument means the unit's own effect; SetEffectPlayOn passes another object instead.
// Track 0 is emptied here, so the animation a caller sets next has no earlier entry on that track.
// A null result can still leave an object switched on: one that carries no skeleton.
Ref<SkeletonAnimation> FunctionCompent::ShowEffect(Object* effect) {
    const Ref<Object> shown = effect ? Ref<Object>(effect) : EffectObject();
    if (!shown) return nullptr;
    shown->SetActive(true);
    const Ref<SkeletonAnimation> skeleton = shown->GetComponent<SkeletonAnimation>();
    if (skeleton) skeleton->ClearTrack(0);
    return skeleton;
}

void FunctionCompent::HideEffect() {
    if (const Ref<Object> effect = EffectObject()) effect->SetActive(false);
}

void FunctionCompent::ShowSprite(bool shown) {
    if (const Ref<Object> sprite = Part("sprite")) sprite->SetActive(shown);
}

// While the picture is hidden the touch collider must stay, so it moves out from under the picture and back.
void FunctionCompent::MoveDragUnderUnit() {
    if (const Ref<Object> drag = Part("drag")) drag->SetParent(Entity());
}

void FunctionCompent::MoveDragUnderSprite() {
    const Ref<Object> drag = Part("drag"), sprite = Part("sprite");
    // Needs both parts; without a picture the collider stays where it is.
    if (drag && sprite) drag->SetParent(sprite);
}

// The full way back to rest: effect hidden, picture shown, collider under the picture again.
// EffectPlayWait comes here when its time runs out undisturbed. It does not touch the unit's
// IsPlayingOwn state.
void FunctionCompent::EndEffect() {
    PlayingPrefeb = false;
    HideEffect();
    ShowSprite(true);
    MoveDragUnderSprite();
}

// Gives whole seconds, measured on the first animation in the list: 2.5 becomes 2, 3.5 becomes 4
// and 0.4 becomes 0. Without an effect or without animations it is 0.
float FunctionCompent::RoundedFirstLength() const {
    const Ref<Object> effect = EffectObject();
    const Ref<SkeletonAnimation> skeleton = effect ? effect->GetComponent<SkeletonAnimation>() : nullptr;
    if (!skeleton || !skeleton->skeleton || skeleton->skeleton->Animations().empty()) return 0;
    // Halves go to the even number.
    return std::nearbyint(skeleton->skeleton->Animations().front().seconds);
}

// The wait decides the path. With 3 seconds PenEffect replays the effect every 3 seconds and loop
// is ignored; with exactly 2 or less the first animation is set once, looped or not.
void FunctionCompent::SetEffectPlay(float waitTime, bool loop) {
    if (PlayingPrefeb) return;
    if (waitTime > kLongestSingleWait) {
        // PenEffect runs only while this flag is up, so it has to be raised before the routine
        // makes its first test.
        PlayingPrefeb = true;
        PenEffect(waitTime);
        return;
    }
    // A single play leaves the flag down, so another call may restart the effect at once; a loop
    // blocks further calls until the flag is lowered.
    if (loop) PlayingPrefeb = true;
    // The busy state is released by a timer of its own, apart from how long the animation runs.
    if (IsPlayingOwn()) WaitNextPen();
    if (const Ref<SkeletonAnimation> skeleton = ShowEffect()) {
        skeleton->SetAnimation(0, skeleton->FirstAnimationName(), loop);
    }
}

// Neither reads nor raises PlayingPrefeb, so it takes over from whatever the skeleton is playing,
// on all tracks and not just track 0.
void FunctionCompent::SetEffectPlayNamed(std::string_view name, bool loop, std::function<void()> end) {
    const Ref<Object> effect = EffectObject();
    const Ref<SkeletonAnimation> skeleton = effect ? effect->GetComponent<SkeletonAnimation>() : nullptr;
    if (effect) effect->SetActive(true);
    // With nothing to play, the animation is over at once: whoever waits for its end must not wait forever.
    if (!skeleton) {
        if (end) end();
        return;
    }
    skeleton->ClearTracks();
    const std::shared_ptr<TrackEntry> entry = skeleton->SetAnimation(0, name, loop);
    if (!end) return;
    // A looped entry completes on each pass, so a loop reports through End, when the entry leaves
    // its track; a single play is over at Complete.
    Event<const TrackEntry&>& over = loop ? entry->End : entry->Complete;
    over.Subscribe(this, [end = std::move(end)](const TrackEntry&) { end(); });
}

// Case 1 toggles: on a busy unit it plays animation 3, sets picture 0 and clears the busy state;
// on an idle one it plays animation 1, sets picture 1 and makes the unit busy. Case 2 switches on
// in either state. Other numbers look like switching on but leave the busy state alone.
void FunctionCompent::SetEffectPlayCase(int caseType) {
    if (PlayingPrefeb) return;
    ShowSprite(false);
    const Ref<FunctionSprite> sprites = Sprites();
    const Ref<SkeletonAnimation> skeleton = ShowEffect();
    // Worked out once, before the busy state changes below, because the animation, the picture and
    // the new state must all follow the same decision.
    const bool switchOff = caseType == kSwitchCase && IsPlayingOwn();
    const std::size_t picture = switchOff ? kOffPicture : kOnPicture;
    if (skeleton) skeleton->SetAnimation(0, AnimationName(*skeleton, switchOff ? kOffAnimation : kOnAnimation), false);
    if (switchOff) {
        SetIsPlayingOwn(false);
    } else if (caseType == kSwitchOnCase || caseType == kSwitchCase) {
        SetIsPlayingOwnQuietly(true);
    }
    const Ref<SpriteRenderer> renderer = PartRenderer("sprite");
    // The picture is swapped while it is hidden; the new one comes into view when EndEffect shows
    // it again.
    if (renderer && sprites && picture < sprites->AllState.size()) renderer->sprite = sprites->AllState[picture];
    PlayingPrefeb = true;
    EffectPlayWait(RoundedFirstLength());
}

// Starts no end timer, even when loop is false, so PlayingPrefeb stays up until something else
// lowers it, such as SetEffectStop or a second SetEffectToggle.
void FunctionCompent::SetEffectPlayLoop(bool loop) {
    if (const Ref<SkeletonAnimation> skeleton = ShowEffect()) {
        skeleton->SetAnimation(0, skeleton->FirstAnimationName(), loop);
    }
    PlayingPrefeb = true;
}

void FunctionCompent::SetEffectToggle(bool loop, float audioTime) {
    if (PlayingPrefeb) {
        // Lowering the flag also makes a running EffectPlayWait leave at its next check, so the
        // steps of EndEffect are done right here.
        PlayingPrefeb = false;
        StopMusic();
        HideEffect();
        ShowSprite(true);
        MoveDragUnderSprite();
        return;
    }
    // Must come before the picture is hidden, or the collider would be switched off along with its
    // parent.
    MoveDragUnderUnit();
    SetEffectPlayShown(false, loop, audioTime);
}

// A single play ends after the rounded length of the first animation. A loop given 8 seconds ends
// after 8; a loop given 0.5 or less gets no timer and runs until it is stopped.
void FunctionCompent::SetEffectPlayShown(bool showSprite, bool loop, float audioTime) {
    ShowSprite(showSprite);
    if (const Ref<SkeletonAnimation> skeleton = ShowEffect()) {
        skeleton->SetAnimation(0, skeleton->FirstAnimationName(), loop);
    }
    PlayingPrefeb = true;
    if (!loop) {
        EffectPlayWait(RoundedFirstLength());
    } else if (audioTime > kShortestTimedLoop) {
        EffectPlayWait(audioTime);
    }
}

// The action is run by the wait routine, so it is not called when there is no skeleton or the
// skeleton has no animations. A wrong name is logged, yet the wait and the action still happen, so
// the caller's sequence goes on without the animation.
void FunctionCompent::SetEffectPlayGrow(bool showSprite, bool loop, float audioTime, float scaleTime,
                                        std::string_view name, std::function<void()> action) {
    const Ref<Object> effect = EffectObject();
    const Ref<SkeletonAnimation> skeleton = effect ? effect->GetComponent<SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    ShowSprite(showSprite);
    if (!skeleton->skeleton || skeleton->skeleton->Animations().empty()) {
        log::Error("没有拿到动画");
        return;
    }
    if (!skeleton->HasAnimation(name)) {
        log::Error("调用的动画名字不对！！！{}", name);
        EffectGrowPlayWait(audioTime, std::move(action));
        return;
    }
    ShowEffect();
    skeleton->SetAnimation(0, name, loop);
    skeleton->timeScale = scaleTime;
    PlayingPrefeb = true;
    EffectGrowPlayWait(audioTime, std::move(action));
}

// Plays an effect object handed in by the caller instead of the unit's own; when the time is up
// that object is hidden and the unit's picture comes back.
void FunctionCompent::SetEffectPlayOn(Object& effect, Vec3 position, bool loop, bool showSprite, float audioTime) {
    effect.SetPosition(position);
    ShowSprite(showSprite);
    if (const Ref<SkeletonAnimation> skeleton = ShowEffect(&effect)) {
        skeleton->SetAnimation(0, skeleton->FirstAnimationName(), loop);
    }
    PlayingPrefeb = true;
    EffectGrowPlayWait(effect, audioTime);
}

// Leaves PlayingPrefeb and the picture alone, so each call starts the animation afresh.
void FunctionCompent::SetEffectPlayATM() {
    if (const Ref<SkeletonAnimation> skeleton = ShowEffect()) {
        skeleton->SetAnimation(0, skeleton->FirstAnimationName(), false);
    }
}

// Hides only the effect; the picture and the collider are restored by EndEffect. The lowered flag
// lets PenEffect and EffectPlayWait finish by themselves.
void FunctionCompent::SetEffectStop() {
    PlayingPrefeb = false;
    if (Sprites()) HideEffect();
}

// Answers for the effect's skeleton, not for this component. The skeleton is kept once found;
// until then each call looks again.
bool FunctionCompent::IsActiveAndEnabled() {
    if (!_skeleton) {
        const Ref<Object> effect = EffectObject();
        if (effect) _skeleton = effect->GetComponent<SkeletonAnimation>();
    }
    return _skeleton && _skeleton->IsActiveAndEnabled();
}

// The flag is tested only between rounds: with 3 seconds a round, a stop after 4 seconds is
// noticed at 6.
Routine FunctionCompent::PenEffect(float seconds) {
    while (PlayingPrefeb) {
        if (const Ref<Object> effect = EffectObject()) {
            effect->SetActive(true);
            if (const Ref<SkeletonAnimation> skeleton = effect->GetComponent<SkeletonAnimation>()) {
                skeleton->SetAnimation(0, skeleton->FirstAnimationName(), false);
            }
        }
        co_await Seconds(seconds);
    }
}

Routine FunctionCompent::EffectEnd(std::function<void()>) { co_await NextFrame(); }

Routine FunctionCompent::WaitNextPen() {
    co_await Seconds(kLoopBusySeconds);
    // Someone else may have released the unit during the wait, so the state is looked at again
    // before it is cleared.
    if (IsPlayingOwn()) SetIsPlayingOwn(false);
}

// Splits the wait into 50 checks, so 10 seconds are looked at every 0.2. If the flag has gone down
// meanwhile, whoever lowered it has taken over, and EndEffect is not run.
Routine FunctionCompent::EffectPlayWait(float seconds) {
    const Metronome checks(seconds / kEndChecks);
    for (int check = 1; check <= kEndChecks; ++check) {
        while (!checks.Due(check)) co_await NextFrame();
        if (!PlayingPrefeb) co_return;
    }
    EndEffect();
}

Routine FunctionCompent::EffectGrowPlayWait(float seconds, std::function<void()> act) {
    co_await Seconds(seconds);
    co_await NextFrame();
    // Runs before the effect is hidden, so the action still finds it on screen.
    if (act) act();
    HideEffect();
}

// The effect may be gone after the wait, so it is tested again; the picture returns either way.
Routine FunctionCompent::EffectGrowPlayWait(Ref<Object> effect, float seconds) {
    co_await Seconds(seconds);
    if (effect) effect->SetActive(false);
    ShowSprite(true);
}

}  // namespace rt
