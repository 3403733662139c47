#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/units/Item.h"

namespace rt {

/// A car that drives round and round one of the map's fixed roads, turning to show the side it drives on.
class CarComponent final : public ItemComponent {
public:
    Ref<SkeletonAnimation> skeCar;  ///< Seen from the side, facing right.
    Ref<SpriteRenderer> sprCar;     ///< Seen from behind or in front.
    Ref<Sprite> spLeft, spRight;    ///< Kept, not used.
    Ref<Sprite> spUp;               ///< From behind, driving away up the map.
    Ref<Sprite> spBottom;           ///< From in front, coming down towards the player.
    std::string line = "1";         ///< Which road: "1" to "10".
    int speed = 1;                  ///< World units a second.
    Sequence currentPathTween;
    int posIdx = 0;
    std::vector<Vec3> vecArr;  ///< The road, in the section's space.

    void Fields(FieldVisitor& field) override {
        field("skeCar", skeCar);
        field("sprCar", sprCar);
        field("spLeft", spLeft);
        field("spRight", spRight);
        field("spUp", spUp);
        field("spBottom", spBottom);
        field("line", line);
        field("speed", speed);
    }

    /// The points of a fixed road; none for a name that is no road.
    static std::vector<Vec3> Road(const std::string& line);

    void PlayMove();
    void StopMove() { currentPathTween.Kill(); }
    /// Shows the view that suits a step from `from` to `to`.
    void Face(Vec3 from, Vec3 to);

private:
    void OnCreate() override { vecArr = Road(line); }
    void ShowSide(bool mirrored);
    void ShowEnd(const Ref<Sprite>& view);
};

}  // namespace rt
