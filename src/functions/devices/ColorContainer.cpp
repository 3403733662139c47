/*
 * Switches whole objects on and off: the liquid's renderer and its effects are shown by separate
 * calls but hidden together. Missing references are skipped, so a container without a liquid or
 * effects still works.
 */
#include "functions/devices/ColorContainer.h"

namespace rt {

void ColorContainer::ChangeColor(Color color) {
    if (!SPRenderer) return;
    SPRenderer->Entity().SetActive(true);
    SPRenderer->color = color;
}

void ColorContainer::HideColor() {
    for (const Ref<ParticleSystem>& particles : effects) {
        if (particles) particles->Entity().SetActive(false);
    }
    if (SPRenderer) SPRenderer->Entity().SetActive(false);
}

void ColorContainer::ChangeEffect() {
    for (const Ref<ParticleSystem>& particles : effects) {
        if (particles) particles->Entity().SetActive(true);
    }
}

}  // namespace rt
