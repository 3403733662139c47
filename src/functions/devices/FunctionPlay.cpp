/*
 * Drives a video player that sits on the screen's own object, so that object is activated before
 * playing and hidden only after stopping. IsPlay records which of the two came last.
 */
#include "functions/devices/FunctionPlay.h"

namespace rt {

VideoPlayer& FunctionPlay::Player() const { return *Game->GetComponent<VideoPlayer>(); }

void FunctionPlay::SetVideoClip(const Ref<VideoClip>& clip) { Player().clip = clip; }

void FunctionPlay::Play() {
    Game->Entity().SetActive(true);
    Player().Play();
    IsPlay = true;
}

void FunctionPlay::Stop() {
    Player().Stop();
    Game->Entity().SetActive(false);
    IsPlay = false;
}

void FunctionPlay::SetPlaySp() {
    if (IsPlay) return Stop();
    Play();
}

void FunctionPlay::SetAll() {
    if (!IsPlay) Play();
}

}  // namespace rt
