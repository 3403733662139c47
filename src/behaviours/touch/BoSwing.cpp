/*
 * Measures the arc from each angle to the next, the first from 0, and starts the swing anew with
 * them.
 */
#include "behaviours/touch/BoSwing.h"

#include <cmath>

namespace rt {

void BoSwing::OnTouch() {
    std::vector<float> arcs;
    float previous = 0;
    for (const float angle : arrRotateZ) {
        // Angles 10, -10, 0 give arcs 10, 20, 10; at speed 20 the steps last 0.5, 1 and 0.5
        // seconds.
        arcs.push_back(std::abs(previous - angle));
        previous = angle;
    }
    seq.Kill();
    seq = SwingThrough(*this, trans, arrRotateZ, arcs, speed);
}

}  // namespace rt
