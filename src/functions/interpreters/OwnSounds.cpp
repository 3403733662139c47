// Cases that play a sound, an animation or an effect once: dispensers, radios, performances, flashes and sparkles.
#include "engine/core/Log.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "functions/cases/Case.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/devices/MusicMultifunctionPlay.h"
#include "functions/helpers/FunctionReferenceTable.h"
#include "functions/interpreters/OwnCases.h"

namespace rt::own {
namespace {

constexpr int kPouring = 1;  ///< The dispenser's animator state while it pours.

/// A radio's plans of stepping through its stations.
constexpr int kStationsInTurn = 1, kFirstStationAgain = 2;

/// How long a performance shows its pictures and particles, and how long its effect plays.
constexpr float kPerformanceSeconds = 2, kPerformanceEffectSeconds = 1.8f;
constexpr float kLongPerformanceSeconds = 3;
constexpr float kFlashSeconds = 0.2f;

constexpr Vec3 kTwinkleScale{0.2f, 0.2f, 0.5f};

/// The effect's case that switches it: on when idle, off when busy.
constexpr int kSwitchEffect = 1;

/// The liquid takes the colour of the parameter, the dispenser toggles between pouring and not, and its sound
/// follows.
void Pour(const Touch& touch, const std::string& colour, int musicCase) {
    FunctionCompent& state = touch.State();
    FunctionReferenceTable::HadAnimator(Case::kDispenser, colour, touch.target);
    state.PlayAnimatorAuto();
    if (state.NowPlay == kPouring) return state.PlayMusic(false, musicCase);
    state.StopMusic();
}

/// Sound, pictures and particles, and the effect in place of the picture, for a while; the unit stays busy.
void Perform(const Touch& touch, int musicCase, bool animate, float seconds, float effectSeconds) {
    FunctionCompent& state = touch.State();
    state.PlayMusic(false, musicCase);
    if (animate) state.PlayAnimator();
    state.SetSpriteTrue();
    state.PlayEffect();
    state.WaitCase(seconds);
    state.SetIsPlayingOwn(true);
    state.SetEffectPlayShown(true, true, effectSeconds);
}

}  // namespace

void Dispenser(const Touch& touch) {
    log::Error("倒出液体");
    Pour(touch, touch.Parameter(Case::kDispenser), Case::kDispenser);
}

// It pours with its own colour and sound.
void HotWaterDispenser(const Touch& touch) {
    log::Error("倒出液体热");
    Pour(touch, touch.Parameter(Case::kHotWaterDispenser), Case::kHotWaterDispenser);
}

void SoundOnce(const Touch& touch) {
    FunctionCompent& state = touch.State();
    if (state.IsPlayingOwn()) return;
    state.SetIsPlayingOwn(true);
    state.PlayMusicOnce(Case::kSoundOnce);
}

void BinSound(const Touch& touch) { touch.State().PlayMusic(false, Case::kBin); }

void SteppingMusic(const Touch& touch) {
    const Ref<FunctionSprite> sprites = touch.target.GetComponent<FunctionSprite>();
    if (!sprites) return;
    if (sprites->planID == kStationsInTurn) touch.State().PlayMusic(Case::kSteppingMusic);
    if (sprites->planID == kFirstStationAgain) touch.State().PlayMusicSecond(Case::kSteppingMusic);
}

void MusicDevice(const Touch& touch) {
    const Ref<MusicMultifunctionPlay> device = touch.target.GetComponent<MusicMultifunctionPlay>();
    if (!device) return;
    device->SwitchNext();
    if (!touch.target.GetComponent<FunctionSprite>()) return;
    touch.State().PlayDeviceMusic(Case::kMusicDevice, device->Index());
}

void Performance(const Touch& touch) {
    log::Debug("{}", Case::kPerformance);
    Perform(touch, Case::kPerformance, true, kPerformanceSeconds, kPerformanceEffectSeconds);
}

void LongPerformance(const Touch& touch) {
    Perform(touch, Case::kLongPerformance, false, kLongPerformanceSeconds, kLongPerformanceSeconds);
}

void CameraFlash(const Touch& touch) {
    FunctionCompent& state = touch.State();
    state.PlayMusic(false, Case::kCameraFlash);
    state.SetSpriteTrue();
    state.WaitCase(kFlashSeconds);
}

void Sparkle(const Touch& touch) {
    EffectsManager::Inst->Play(Effect::kTwinkle, NeededPart(touch.target, "sprite").Position(), kTwinkleScale);
}

void EffectStep(const Touch& touch) {
    touch.State().PlayMusicTimed(Case::kEffectStep, false);
    touch.State().SetEffectPlayCase(kSwitchEffect);
}

void SoundWithEffect(const Touch& touch) {
    const bool loop = IsLooping(touch.Parameter(Case::kSoundWithEffect));
    touch.State().MusicWait(Case::kSoundWithEffect, loop);
    touch.State().SetEffectToggle(loop, 0);
}

void HeldMusicPartner(const Touch& touch) {
    log::Debug("{}=========>", Case::kHeldMusicPartner);
    touch.State().PlayMusic(false, Case::kHeldMusicPartner);
}

void TapEffect(const Touch& touch) {
    if (!touch.Is(TriggerType::kUp)) return;
    const Ref<FunctionSprite> sprites = touch.target.GetComponent<FunctionSprite>();
    if (!sprites || !sprites->Effect) return;
    EffectsManager::Inst->Play(Effect::kTapBurst, sprites->Effect->Position(), sprites->Effect->LocalScale());
}

}  // namespace rt::own
