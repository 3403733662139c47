#pragma once

#include <span>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace rt {

/// Which of its station's two paths a chair is on: the left one is run leftwards, the right one rightwards.
enum class Dir { LeftDir = 0, RightDir = 1 };
std::span<const std::string_view> EnumNames(Dir);

/// A chair of a lift: it runs in a straight line to its next waypoint and then asks its station, or its loop, where
/// to go next. Arrival is measured on `pos`, where the chair grips its cable, and on x alone.
class SkiLift final : public Component {
public:
    Dir dir = Dir::LeftDir;
    int startId = -1;                             ///< 1-based: the waypoint it heads for.
    Ref<Object> pos;                              ///< Its grip on the cable.
    Ref<Object> posReset;                         ///< Where it stands whenever the room is left; may be absent.
    bool isOpen = false;                          ///< It moves only while set.
    float speed = 2;                              ///< World units a second.
    Vec3 dic{0};                                  ///< Unit direction of travel, in the parent's space.
    Vec3 beforPos{0}, nextPos{0}, currentPos{0};  ///< Grip at the last start, target and grip now, parent's space.
    Callback<> CallBack;                          ///< Run on each arrival.

    void Fields(FieldVisitor& field) override {
        field("dir", dir);
        field("startId", startId);
        field("pos", pos);
        field("posReset", posReset);
        field("isOpen", isOpen);
        field("speed", speed);
    }

    float Speed() const { return speed; }
    void Speed(float value) { speed = value; }

    /// Heads for `target`, a world point, from where the grip is now; leaves `isOpen` as it is.
    void SetDirection(Vec3 target);
    void Open() { isOpen = true; }
    /// Stands still, keeping its path and waypoint, so that a restart goes on to the same waypoint.
    void Stop();
    /// Onto the right path, behind the chairs of the left one.
    void LeftToRight();
    /// Onto the left path, in front of everything.
    void RightToLeft();
    /// Keeps `action` for every arrival, and runs it once now.
    void SetCallBack(Callback<> action);
    void ResetPos();

    /// One frame of travel, `seconds` long.
    void Travel(float seconds);

private:
    /// Where a chair goes among its siblings when it takes the right path.
    static constexpr int kRightPathSibling = 6;
    static constexpr float kNoDistance = 1e-5f;

    Vec3 GripInParent() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace rt
