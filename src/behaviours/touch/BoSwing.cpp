#include "behaviours/touch/BoSwing.h"

#include <cmath>

namespace rt {

Sequence SwingThrough(Component& owner, Ref<Object> part, const std::vector<float>& angles,
                      const std::vector<float>& arcs, float speed) {
    Sequence swing = tween::NewSequence(&owner);
    // Without a speed the swing would never end.
    if (!part || speed <= 0) return swing;
    for (std::size_t i = 0; i < angles.size() && i < arcs.size(); ++i) {
        swing.Append(tween::LocalRotate(part, Vec3(0, 0, angles[i]), arcs[i] / speed));
    }
    swing.SetEase(Ease::kLinear);
    return swing;
}

void BoSwing::OnTouch() {
    std::vector<float> arcs;
    float previous = 0;
    for (const float angle : arrRotateZ) {
        arcs.push_back(std::abs(previous - angle));
        previous = angle;
    }
    seq.Kill();
    seq = SwingThrough(*this, trans, arrRotateZ, arcs, speed);
}

void BoSandbag::OnTouch() {
    static const std::vector<float> kAngles{60, -50, 40, -30, 20, -10, 0};
    static const std::vector<float> kArcs{60, 110, 90, 70, 50, 30, 10};
    seq.Kill();
    seq = SwingThrough(*this, trans, kAngles, kArcs, speed);
}

}  // namespace rt
