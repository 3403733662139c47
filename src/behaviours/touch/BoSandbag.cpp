/*
 * Restarts the dying swing at each touch.
 */
#include "behaviours/touch/BoSandbag.h"

namespace rt {

void BoSandbag::OnTouch() {
    static const std::vector<float> kAngles{60, -50, 40, -30, 20, -10, 0};
    // Degrees between neighbouring angles, starting from 0: 60 to -50 is 110. They add up to 420.
    static const std::vector<float> kArcs{60, 110, 90, 70, 50, 30, 10};
    seq.Kill();
    seq = SwingThrough(*this, trans, kAngles, kArcs, speed);
}

}  // namespace rt
