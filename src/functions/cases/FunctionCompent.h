#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"
#include "functions/cases/ColliderData.h"

namespace rt {

class ColorContainer;
class FunctionSprite;
class SpriteRenderer;

/// The function state of one unit whose item type owns cases: its cases and busy flag, its case music, the forms
/// that stand in for it, its seat slots, and the timed reactions that the case interpreters play on it.
///
/// It reads the unit's presentation data from its `FunctionSprite`, and its parts "sprite", "drag", "state" and
/// "background" from its named references.
class FunctionCompent final : public BaseBehaviour {
public:
    using Clips = std::vector<Ref<AudioClip>>;
    /// A seat slot that a seat owner hands out.
    struct Seat {
        int index = 0;
        Vec3 position{0};
    };

    static constexpr int kSeatSlots = 3;
    static constexpr int kNoStayPoint = -1;  ///< A seated unit's slot when it holds none.
    /// The animator's two states, by `NowPlay`: stopped and playing.
    static constexpr const char* kAnimatorStates[] = {"0", "1"};

    std::vector<ColliderData> AllCase;         ///< In case-table order; empty until `Initialized`.
    bool IsDrippy = false;                     ///< A water drop of this unit is falling; a campfire's on/off state.
    std::function<void()> PlayingOwnAction;    ///< Runs once, and is cleared, when the busy flag is set to false.
    std::map<int, Clips> MusicC;               ///< Case music, by case number; the first registration wins.
    int NowPlayMusic = 1;                      ///< The stepping music's station: 1 is off, 2 the first clip.
    int NowPlay = 0;                           ///< The animator's state, "0" or "1".
    int NowCSprite = 0;                        ///< The cash machine's display picture.
    int currentSpriteCount = 0;                ///< The next picture of the picture cycle.
    Ref<Animator> animator;                    ///< The first below the unit, found by `Initialized`.
    bool IsFull = false;                       ///< Holds a liquid or a content.
    std::vector<Ref<Object>> PlayGame;         ///< Particle objects made for the unit.
    Ref<Object> GifGame;                       ///< The gift box that wraps the unit.
    Ref<Object> IceGame;                       ///< The ice block that wraps the unit.
    Ref<Object> ChildGame;                     ///< A child object that cases show and hide.
    bool drinkChangeColor = false;             ///< Whoever drinks the liquid takes its colour on the skin.
    std::array<bool, kSeatSlots> StayState{};  ///< Which seat slots of this owner are taken.
    int StayPoint = kNoStayPoint;              ///< On a seated unit: the slot it holds on its owner, if any.
    bool IsStay = false;                       ///< On a seated unit: it holds a slot.
    Vec3 NowPos{0};                            ///< What `MoveRotateControl` compares with; nothing sets it.
    Ref<Object> ChangeGame;                    ///< The alternative form: another unit that stands in for this one.
    bool IsSaveChange = false;                 ///< The case state is saved with the room.
    int ChangeCase = 0;                        ///< The case replayed with `Up` when the room is restored.
    bool isFetch = true;                       ///< The cash machine is ready for the next withdrawal.
    bool PlayingPrefeb = false;                ///< The unit's skeletal effect is playing or armed.
    // Kept with the state, read by nothing.
    static constexpr int MaxSprite = 7;
    bool isPlay = false;
    bool NowMoveState = false;

    // Set-up

    /// Takes the unit's cases; hides its child parts, and starts its particles when it brings its own sound.
    void Initialized(std::vector<ColliderData> data);
    /// Destroys the particle objects and the audio source, before a recycled unit is set up afresh.
    void RestAll();

    // Cases

    /// The distinct case numbers, in order of first appearance.
    std::vector<int> GetAllCase() const;
    /// The numbers of the cases of that kind, in order, repeats kept.
    std::vector<int> GetAllCase(int caseKind) const;
    bool HadCase(int caseNumber) const;
    /// The parameter of the first case with that number; "0" without one.
    std::string GetCaseType(int caseNumber) const;
    /// The parameter of the case at list position `index`, when one is numbered `caseNumber`; "0" when none is,
    /// nothing when the list is shorter.
    std::optional<std::string> GetCaseType(int caseNumber, std::size_t index) const;
    /// The two ids of a parameter "id&count"; {0, 0} without the case.
    std::array<std::int64_t, 2> GetTarget(int caseNumber) const;
    /// The clips registered for that case number; null when there are none.
    const Clips* GetMusic(int caseNumber) const;
    Ref<Object> GetChildGame() const { return ChildGame; }

    // The busy flag

    bool IsPlayingOwn() const { return isPlayingOwn_; }
    /// Setting it false runs the pending action once.
    void SetIsPlayingOwn(bool busy);
    /// Sets the flag and leaves the pending action waiting, as cases that take the flag for a state do.
    void SetIsPlayingOwnQuietly(bool busy) { isPlayingOwn_ = busy; }

    // Music, on the unit's own audio source

    void SetMusic(int caseNumber, Clips music);
    /// The stepping music's first station, from the case parameter's first field.
    void SetInitMusic(int station, int caseNumber);
    /// Steps to the next station, and past the last one off; each station loops its own clip.
    void PlayMusic(int caseNumber);
    /// Steps the way of the second plan: each step (re)starts the first clip, unless it is playing.
    void PlayMusicSecond(int caseNumber);
    /// One of the case's clips at random, unless the source is busy.
    void PlayMusic(bool isLoop, int caseNumber);
    /// The same, giving the length of the clip started; 0 when none.
    float PlayMusicTimed(int caseNumber, bool loop);
    /// One of the case's clips at random, once; the busy flag clears when it ends.
    void PlayMusicOnce(int caseNumber);
    /// The case's clips one after the other; with `isLoop` the first one, looping.
    void PlayAllMusic(int caseNumber, bool isLoop) { MusicWait(caseNumber, isLoop); }
    /// The cash machine's sound: its first clip while money is left, else its second.
    void PlayATMMusic();
    void StopMusic();
    /// The music device's tune `index` of the case's clips, looping, with the particle object shown at its place; from
    /// the number of clips on, silence and the particles hidden. Nothing without clips or an audio source; without
    /// presentation data, the tune alone.
    void PlayDeviceMusic(int caseNumber, int index);

    // The cash machine

    /// True, and closed for `seconds`, when a withdrawal may start.
    bool ATMTimeState(float seconds);
    /// Shows the next picture of the money running out; false when it has run out.
    bool PlayPicture();
    /// Money put back in.
    void AddATM();

    // The animator

    void PlayAnimator();
    void StopAnimator();
    /// Flips between the states "0" and "1", and clears the busy flag when the animation is all but over.
    int PlayAnimatorAuto();

    // Forms

    void SetChangeGame(Ref<Object> game, bool active);
    /// Shows the alternative form in this unit's place, then hides this unit; when the form is shown already,
    /// hides the form instead.
    void SetChangeGameActive(const std::function<void(Object&)>& hadAction);
    Ref<Object> SetSpecialChangeGameActive();
    void SetChildGame(Ref<Object> game, bool active);
    /// Hides the child object, or shows it at this unit's position less `distance`.
    void SetGameActive(Vec3 distance);
    void SetGiftGame(Ref<Object> game, bool active);
    void SetIceGame(Ref<Object> game, bool active);
    bool HadGif() const { return static_cast<bool>(GifGame); }
    /// The gift box takes this unit's place.
    void ChangetoGif();
    /// The ice block takes this unit's place.
    void ChangeToIce();
    /// On a wrapped form: the thing inside comes out in its place.
    void ChangeGoods();
    /// Hides and destroys the unit, when `destroy`.
    void ChangeGoods(bool destroy);

    // Seats

    /// Takes the first free seat slot; none when all are taken, and then nothing is taken.
    std::optional<Seat> GetStay();
    void OverStay(int index);

    // Timers

    void WaitTimeCase(float seconds, std::function<void()> act) { WaitCase(seconds, std::move(act)); }
    void UpdateTimeCase(float seconds, std::function<void()> act, std::function<void()> eachFrame) {
        UpdateCase(seconds, std::move(act), std::move(eachFrame));
    }
    Routine WaitCase(float seconds, std::function<void()> act);
    /// After that long, destroys the particle objects and hides the child parts.
    Routine WaitCase(float seconds);
    /// Runs `eachFrame` every frame for that long, then `act`.
    Routine UpdateCase(float seconds, std::function<void()> act, std::function<void()> eachFrame);
    Routine MusicWait(int caseNumber, bool isLoop);

    /// The z angle of the "sprite" part.
    float RotateAngle() const { return angleState_; }
    void SetRotateAngle(float degrees);

    // The skeletal effect of `FunctionSprite::Effect`: every member shows it and plays one of its animations on
    // track 0. The first animation's length, rounded, times those that end by themselves.

    /// The first animation; with `waitTime` above 2 it is replayed every `waitTime` seconds until stopped.
    void SetEffectPlay(float waitTime, bool loop);
    /// A named animation; `end` runs when it ends (looping) or completes (once), and at once when there is none.
    void SetEffectPlayNamed(std::string_view name, bool loop, std::function<void()> end);
    /// A two-state device: the second animation to switch on, the fourth to switch off when busy.
    void SetEffectPlayCase(int caseType);
    void SetEffectPlayLoop(bool loop);
    /// The same; `action` is not run.
    void SetEffectPlayLoop(bool loop, const std::function<void()>& /*action*/) { SetEffectPlayLoop(loop); }
    /// Starts the effect in place of the unit's picture, or stops it when it plays.
    void SetEffectToggle(bool loop, float audioTime);
    void SetEffectPlayShown(bool showSprite, bool loop, float audioTime);
    /// A named animation at a time scale; `action` runs `audioTime` seconds later, as the effect hides.
    void SetEffectPlayGrow(bool showSprite, bool loop, float audioTime, float scaleTime, std::string_view name,
                           std::function<void()> action);
    /// Another object's skeletal effect, at `position`, for `audioTime` seconds.
    void SetEffectPlayOn(Object& effect, Vec3 position, bool loop, bool showSprite, float audioTime);
    void SetEffectPlayATM();
    void SetEffectStop();
    /// Waits one frame and ends; `action` is not run.
    Routine EffectEnd(std::function<void()> action);
    void SetFluidPlay() { SetEffectPlay(0, true); }
    void SetFluidStop() { SetEffectStop(); }
    /// Whether the unit's skeletal effect is playing. Hides the component's own question of the same name.
    bool IsActiveAndEnabled();

    // Particles and child parts

    /// A new particle object at the particle point.
    void PlayEffect();
    void PlayPartical();
    void StopPartical();
    void SetSpriteTrue();
    void SetSpriteTrue(const Ref<Sprite>& sprite);
    void SetSpriteFalse();
    void SetWaitGame(float seconds) { WaitCase(seconds); }

    // Liquids

    void FullWater(Color color);
    void ClearWater();
    /// All zero without a container.
    Color GetWaterColor() const;
    /// `receiver` fills with the colour half a second from now.
    void PlayAnimatorColor(Ref<Object> receiver, Color color);
    void PlayAnimator(int caseType, Ref<Object> receiver, Color color);

    // Water drops, the spray, moves

    /// Drops a copy of the child object. `splash` is given where it meets a character's hair, `tint` the drop's
    /// colour and that character.
    void SetWaterPlay(std::function<void(Vec3)> splash, std::function<void(Color, Object&)> tint);
    /// Tilts the picture down and up again, sprays once, and holds for `seconds` while busy.
    void SetPenwuPlay(float seconds) { WaitPenwu(seconds); }
    /// Moves the unit up or down by `FunctionSprite::MovePosition` over the time in the case's parameter, then the
    /// other way next time.
    void PlayMove(int caseNumber) { PlayMove_I(caseNumber); }
    void ToTargetPos(Vec3 position) { Entity().SetPosition(position); }
    void MoveRotateControl(Vec3 position);
    void SetRotationNormal(Vec3 movePosition);

    Routine WaitPenwu(float seconds);
    Routine PlayMove_I(int caseNumber);

private:
    Ref<FunctionSprite> Sprites() const;
    /// The object of that named reference; nothing when it is missing.
    Ref<Object> Part(std::string_view key) const;
    Ref<SpriteRenderer> PartRenderer(std::string_view key) const;
    Ref<ColorContainer> Container() const;
    /// The unit's audio source, added (loop off) when there is none.
    AudioSource& Source();
    Ref<AudioSource> SourceIfAny() const { return GetComponent<AudioSource>(); }
    /// Registered clips of the case; empty when there are none.
    const Clips& ClipsOf(int caseNumber) const;
    /// The stepping music and its particles off.
    void SwitchMusicOff();
    /// A step of the music plan that the unit's presentation data names.
    void StepMusic(int caseNumber);

    /// The skeletal animation of the effect object, shown, with its track 0 cleared; nothing without one.
    Ref<SkeletonAnimation> ShowEffect(Object* effect = nullptr);
    Ref<Object> EffectObject() const;
    void HideEffect();
    /// Ends the effect as its timer does: the picture back, the touch collider back under it.
    void EndEffect();
    void MoveDragUnderUnit();
    void MoveDragUnderSprite();
    void ShowSprite(bool shown);
    /// The length of the effect's first animation, rounded to whole seconds.
    float RoundedFirstLength() const;

    void SwapInChangeGame(const std::function<void(Object&)>* hadAction);
    void PutWrapped(Object& wrapped);

    Routine WaitMusicOver();
    Routine AnimatorWait();
    Routine ReopenCashMachine(float seconds);
    Routine PenEffect(float seconds);
    Routine WaitNextPen();
    Routine EffectPlayWait(float seconds);
    Routine EffectGrowPlayWait(float seconds, std::function<void()> act);
    Routine EffectGrowPlayWait(Ref<Object> effect, float seconds);
    Routine PlayWatrerDown(Ref<Object> drop, std::function<void(Vec3)> splash,
                           std::function<void(Color, Object&)> tint);

    bool isPlayingOwn_ = false;
    float angleState_ = 0;
    Ref<SkeletonAnimation> _skeleton;
};

}  // namespace rt
