/*
 * Plays switching on and off once on track 0, with the looping glow on track 1; clearing ends
 * both.
 */
#include "behaviours/props/ChristmasTree.h"

namespace rt {

void ChristmasTree::OnOpen() {
    if (!tree) return;
    tree->ClearTracks();
    tree->SetAnimation(0, kLightsOn, false);
    tree->AddAnimation(1, kLit, true, kTwinkleDelay);
}

void ChristmasTree::OnClose() {
    if (!tree) return;
    tree->ClearTracks();
    tree->SetAnimation(0, kLightsOff, false);
}

}  // namespace rt
