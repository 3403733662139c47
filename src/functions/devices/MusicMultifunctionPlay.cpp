/*
 * Lights the shade at the index and puts out the others. With three shades, 3 is kept and matches
 * none, while 4 becomes 0.
 */
#include "functions/devices/MusicMultifunctionPlay.h"

namespace rt {

void MusicMultifunctionPlay::SetIndex(int index) {
    const int count = static_cast<int>(shades.size());
    _index = index < 0 || index > count ? 0 : index;
    for (int shade = 0; shade < count; ++shade) {
        if (shades[shade]) shades[shade]->SetActive(shade == _index);
    }
}

}  // namespace rt
