/*
 * Loops a figure's run: shown, moved for 3 seconds, hidden, then 5 seconds' wait.
 */
#include "behaviours/ski/MainSkiComponent.h"

namespace rt {

void MainSkiComponent::OnCreate() {
    if (!trToyMan) return;
    const Ref<Object> skier = trToyMan;
    seq = tween::NewSequence(this)
              .AppendCallback([skier] {
                  if (skier) skier->SetActive(true);
              })
              .Append(tween::LocalPath(skier, posArr, kRunSeconds))
              .AppendCallback([skier] {
                  if (skier) skier->SetActive(false);
              })
              .AppendInterval(kAwaySeconds);
    seq.SetLoops(kEndless);
}

}  // namespace rt
