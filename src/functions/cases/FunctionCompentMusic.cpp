// The function state's case music, its cash machine and its animator.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/FunctionSprite.h"

namespace rt {
namespace {

/// How loud the stepping music is once it has been switched on or off.
constexpr float kSteppingVolume = 0.2f;
// The value of NowPlayMusic that means silence. Stations follow it, so with three clips 2, 3 and 4
// are clips 0, 1 and 2, and 5 is past the end.
constexpr int kMusicOff = 1;
/// Station 2 plays clip 0.
constexpr int kFirstStation = 2;

/// The cash machine's pictures: six of money, then the empty machine.
constexpr int kLastMoneyPicture = 5;
constexpr std::size_t kMoneyClip = 0, kEmptyClip = 1;
constexpr std::size_t kMoneyBackground = 0, kEmptyBackground = 1;
/// The case numbers under which the machine keeps its stepping music.
constexpr int kMoneyMusicCase = 0, kEmptyMusicCase = 1;
constexpr int kStepPlanOne = 1, kStepPlanTwo = 2;

/// How far into one of the animator's states the animation counts as over.
constexpr float kAnimationAllButOver = 0.95f;

// One shared empty list that ClipsOf can return by reference when a case has no music.
const FunctionCompent::Clips kNoClips;

// An index outside the list leaves the present picture as it is. A negative number turns into a
// huge index here and is refused the same way.
template <class List>
void ShowOn(const Ref<SpriteRenderer>& renderer, const List& sprites, std::size_t index) {
    if (renderer && index < sprites.size()) renderer->sprite = sprites[index];
}

}  // namespace

const FunctionCompent::Clips* FunctionCompent::GetMusic(int caseNumber) const {
    const auto found = MusicC.find(caseNumber);
    return found == MusicC.end() ? nullptr : &found->second;
}

const FunctionCompent::Clips& FunctionCompent::ClipsOf(int caseNumber) const {
    const Clips* clips = GetMusic(caseNumber);
    return clips ? *clips : kNoClips;
}

// Creates the unit's source on first need. Methods that ask SourceIfAny instead never create one
// and stay silent on a unit without a source.
AudioSource& FunctionCompent::Source() {
    if (const Ref<AudioSource> source = SourceIfAny()) return *source;
    AudioSource& source = Entity().AddComponent<AudioSource>();
    source.SetLoop(false);
    return source;
}

void FunctionCompent::SetMusic(int caseNumber, Clips music) {
    // Makes sure a source exists, because the methods that pick a random clip do nothing without
    // one.
    Source();
    // The first list given for a case number stays; a second call with the same number changes
    // nothing.
    MusicC.try_emplace(caseNumber, std::move(music));
}

// Back to the silent station: the next PlayMusic step counts from 1 to 2 and starts with clip 0
// again. The particles PlayEffect gathered go with the music.
void FunctionCompent::SwitchMusicOff() {
    if (const Ref<AudioSource> source = SourceIfAny()) {
        source->SetVolume(kSteppingVolume);
        source->Stop();
    }
    for (const Ref<Object>& particles : PlayGame) Destroy(particles);
    PlayGame.clear();
    NowPlayMusic = kMusicOff;
}

// Goes straight to a given station instead of stepping. With three clips, 2 to 4 start clips 0 to
// 2, 5 or more switches off, and 1 or less only records the number.
void FunctionCompent::SetInitMusic(int station, int caseNumber) {
    const Clips& clips = ClipsOf(caseNumber);
    if (clips.empty()) return;
    NowPlayMusic = station;
    const int stations = static_cast<int>(clips.size());
    if (station > stations + kMusicOff) return SwitchMusicOff();
    if (station < kFirstStation) return;
    AudioSource& source = Source();
    source.SetVolume(kSteppingVolume);
    // Music that is already running is left on its clip; only the volume and the station number
    // have changed.
    if (source.IsPlaying()) return;
    source.Play(clips[station - kFirstStation], true);
    PlayEffect();
}

// One step per call, round in a circle. With two clips and the music off at 1: 2 plays clip 0, 3
// plays clip 1, and 4 is over the limit of 3, so the music goes off and the number returns to 1.
void FunctionCompent::PlayMusic(int caseNumber) {
    const Clips& clips = ClipsOf(caseNumber);
    if (clips.empty()) return;
    log::Debug("{}   {}   ", Entity().Name(), caseNumber);
    ++NowPlayMusic;
    if (NowPlayMusic > static_cast<int>(clips.size()) + kMusicOff) return SwitchMusicOff();
    // A count still below 2 has no clip; without this test the index below would be negative.
    if (NowPlayMusic < kFirstStation) return;
    AudioSource& source = Source();
    const Ref<AudioClip>& station = clips[NowPlayMusic - kFirstStation];
    if (!source.IsPlaying()) {
        source.Play(station, true);
        // Particles are added only when the music starts from silence; a change of clip keeps
        // those already there.
        PlayEffect();
    } else if (source.Clip() != station) {
        // A step goes to its own station's clip even while the last one still plays.
        source.Play(station, true);
    }
}

// Plays only the first clip of the case. NowPlayMusic is left at 2 whatever happened, so the next
// call counts to 3. With one clip that is over the limit of 2, and the music is switched off and
// started afresh below; with two or more it plays on.
void FunctionCompent::PlayMusicSecond(int caseNumber) {
    const Clips& clips = ClipsOf(caseNumber);
    if (!clips.empty()) {
        log::Debug("{}   {}   ", Entity().Name(), caseNumber);
        ++NowPlayMusic;
        if (NowPlayMusic > static_cast<int>(clips.size()) + kMusicOff) SwitchMusicOff();
        AudioSource& source = Source();
        if (!source.IsPlaying()) {
            source.Play(clips.front(), true);
            PlayEffect();
        }
    }
    NowPlayMusic = kFirstStation;
}

// Starts a random clip of the case, but never cuts off one that is playing. The station number is
// not involved.
void FunctionCompent::PlayMusic(bool isLoop, int caseNumber) {
    const Clips& clips = ClipsOf(caseNumber);
    const Ref<AudioSource> source = SourceIfAny();
    if (clips.empty() || !source || source->IsPlaying()) return;
    source->Play(random::Pick(clips), isLoop);
}

// Returns the length of the clip it started, so a caller can time something to it; 0 means nothing
// was started or the clip is null.
float FunctionCompent::PlayMusicTimed(int caseNumber, bool loop) {
    const Clips& clips = ClipsOf(caseNumber);
    const Ref<AudioSource> source = SourceIfAny();
    if (clips.empty() || !source || source->IsPlaying()) return 0;
    // Picked once and kept, because a second pick could return the length of a different clip.
    const Ref<AudioClip>& clip = random::Pick(clips);
    source->Play(clip, loop);
    return clip ? clip->Length() : 0;
}

// Ties the busy state to the sound: WaitMusicOver releases the unit when the clip ends.
void FunctionCompent::PlayMusicOnce(int caseNumber) {
    const Clips& clips = ClipsOf(caseNumber);
    const Ref<AudioSource> source = SourceIfAny();
    if (clips.empty() || !source || source->IsPlaying()) return;
    source->Play(random::Pick(clips), false);
    WaitMusicOver();
}

// Leaves at once when nothing plays or the unit is not busy. The source is asked for anew each
// frame, as it may disappear during the wait.
Routine FunctionCompent::WaitMusicOver() {
    if (!SourceIfAny() || !SourceIfAny()->IsPlaying() || !IsPlayingOwn()) co_return;
    while (SourceIfAny() && SourceIfAny()->IsPlaying()) co_await NextFrame();
    SetIsPlayingOwn(false);
}

// Plays the clips of a case one after another; with isLoop only the first is played, and it
// repeats. If the source is already busy, the first clip is left out and the second follows
// whatever is playing.
Routine FunctionCompent::MusicWait(int caseNumber, bool isLoop) {
    // A copy, since the routine lives on over many frames and must not depend on the stored list
    // staying unchanged.
    const Clips clips = ClipsOf(caseNumber);
    if (clips.empty()) co_return;
    AudioSource& source = Source();
    if (!source.IsPlaying()) source.Play(clips.front(), isLoop);
    if (isLoop) co_return;
    constexpr float kListenEvery = 0.1f;
    for (std::size_t next = 1; next < clips.size();) {
        co_await Seconds(kListenEvery);
        const Ref<AudioSource> listened = SourceIfAny();
        if (!listened) co_return;
        // The index moves on only when a clip is started, so the rounds that find the source still
        // playing skip nothing.
        if (!listened->IsPlaying()) listened->Play(clips[next++], false);
    }
}

void FunctionCompent::PlayATMMusic() {
    const Ref<FunctionSprite> sprites = Sprites();
    AudioSource& source = Source();
    if (!sprites || source.IsPlaying()) return;
    // Counts 0 to 5 sound like money, 6 like the empty machine. PlayPicture raises the count, so
    // it matters which of the two is called first.
    const std::size_t sound = NowCSprite <= kLastMoneyPicture ? kMoneyClip : kEmptyClip;
    if (sound < sprites->AllClip.size()) source.Play(sprites->AllClip[sound], false);
}

// Drops the clip as well, but leaves NowPlayMusic and the particles as they are, unlike
// SwitchMusicOff.
void FunctionCompent::StopMusic() {
    if (const Ref<AudioSource> source = SourceIfAny()) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

// Lets one caller through and then refuses for the given time: with 5 seconds the first call gets
// true, calls during the next 5 get false.
bool FunctionCompent::ATMTimeState(float seconds) {
    if (!isFetch) return false;
    isFetch = false;
    ReopenCashMachine(seconds);
    return true;
}

Routine FunctionCompent::ReopenCashMachine(float seconds) {
    co_await Seconds(seconds);
    isFetch = true;
}

// The presentation data's planID chooses between the two ways of stepping; any other value means
// no music.
void FunctionCompent::StepMusic(int caseNumber) {
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return;
    if (sprites->planID == kStepPlanOne) PlayMusic(caseNumber);
    if (sprites->planID == kStepPlanTwo) PlayMusicSecond(caseNumber);
}

// Shows the next picture of the machine; false means it is empty. From 0, six calls show pictures
// 0 to 5 and return true; the seventh shows picture 6 with the empty background, returns false and
// leaves the count at 6. Missing parts or data also give true.
bool FunctionCompent::PlayPicture() {
    if (!Part("state")) return true;
    const Ref<SpriteRenderer> display = PartRenderer("state");
    const Ref<FunctionSprite> sprites = Sprites();
    if (!sprites) return true;
    const Ref<SpriteRenderer> background = PartRenderer("background");
    ShowOn(display, sprites->AllState, NowCSprite);
    if (NowCSprite > kLastMoneyPicture) {
        ShowOn(background, sprites->AllBackground, kEmptyBackground);
        StepMusic(kEmptyMusicCase);
        return false;
    }
    StepMusic(kMoneyMusicCase);
    ShowOn(background, sprites->AllBackground, kMoneyBackground);
    // Raised after the picture is shown, so NowCSprite names the picture of the next call.
    ++NowCSprite;
    return true;
}

// Puts one picture back, never below 0. From 6 it shows picture 5, and the next PlayPicture shows
// 5 once more.
void FunctionCompent::AddATM() {
    if (NowCSprite <= 0) return;
    --NowCSprite;
    if (const Ref<FunctionSprite> sprites = Sprites()) ShowOn(PartRenderer("state"), sprites->AllState, NowCSprite);
}

void FunctionCompent::PlayAnimator() {
    if (animator) animator->Play(FunctionCompent::kAnimatorStates[1]);
    NowPlay = 1;
}

void FunctionCompent::StopAnimator() {
    if (animator) animator->Play(FunctionCompent::kAnimatorStates[0]);
    NowPlay = 0;
}

// Flips between states 0 and 1 and returns the new one. NowPlay changes even without an animator,
// so the unit's state keeps alternating.
int FunctionCompent::PlayAnimatorAuto() {
    NowPlay = NowPlay == 0 ? 1 : 0;
    if (animator) animator->Play(FunctionCompent::kAnimatorStates[NowPlay]);
    AnimatorWait();
    return NowPlay;
}

Routine FunctionCompent::AnimatorWait() {
    // A state that has just been started may not report its own time yet, so one frame passes
    // before the time is read.
    co_await NextFrame();
    // Without an animator there is nothing to wait for.
    while (animator && animator->NormalizedTime() <= kAnimationAllButOver) co_await NextFrame();
    SetIsPlayingOwn(false);
}

// An index within the list loops that clip; any other, such as -1, is the way to stop the device
// and hide its particles.
void FunctionCompent::PlayDeviceMusic(int caseNumber, int index) {
    const Clips& clips = ClipsOf(caseNumber);
    const Ref<AudioSource> source = SourceIfAny();
    if (clips.empty() || !source) return;
    // Without its sprites the device still plays; only the notes are left out.
    const Ref<FunctionSprite> sprites = Sprites();
    const Ref<Object> particles = sprites ? sprites->ParticalGame : nullptr;
    // Switches on the particles object of the data itself, not a copy as PlayEffect does, and
    // places it only when it was not showing.
    if (particles && !particles->IsActiveInHierarchy()) {
        particles->SetActive(true);
        if (sprites->ParticalPosition) particles->SetPosition(sprites->ParticalPosition->Position());
    }
    if (index >= 0 && index < static_cast<int>(clips.size())) {
        source->Play(clips[index], true);
        return;
    }
    source->Stop();
    source->SetClip(nullptr);
    source->SetLoop(false);
    if (particles) particles->SetActive(false);
}

}  // namespace rt
