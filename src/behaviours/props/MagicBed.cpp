/*
 * Swaps the bed's picture and switches its masks together, skipping references left unset.
 */
#include "behaviours/props/MagicBed.h"

namespace rt {

void MagicBed::Show(const Ref<Sprite>& look, bool masksShown) {
    if (sprBed) sprBed->sprite = look;
    for (const Ref<Object>& mask : masks) {
        if (mask) mask->SetActive(masksShown);
    }
}

}  // namespace rt
