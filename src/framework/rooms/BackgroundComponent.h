#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "framework/units/Item.h"

namespace rt {

class SunMoonComponent;
class Unit;

/// A room's walls and floor: how wide the room is, where its floor lies and where its sun or moon travels.
/// Rooms with rules of their own override its three hooks.
class BackgroundComponent : public Component {
public:
    static constexpr float kHeight = 750;  ///< Pixels, whatever the pictures' heights.

    /// The background of the room that was built last.
    static inline Ref<BackgroundComponent> Inst;

    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    float width = 0;  ///< Pixels.
    float height = kHeight;
    float left = 0, right = 0;                  ///< The floor outline's smallest and largest x.
    float top = 0, bottom = 0;                  ///< World y of the first picture's edges.
    std::vector<Ref<Sprite>> sprites;           ///< Left to right.
    std::vector<Ref<Collider2D>> colidFloors;   ///< The room's floor.
    float sunMaxX = 38, sunMinX = 6, sunY = 0;  ///< The sun or moon's travel, and its height.

    void Fields(FieldVisitor& field) override {
        field("spriteRenderers", spriteRenderers);
        field("sprites", sprites);
        field("sunMaxX", sunMaxX);
        field("sunMinX", sunMinX);
        field("sunY", sunY);
    }

    /// Where the sun or moon stands across the room when the panning has come so far, from 0 at its left end to 1.
    float SunMoonX(float process) const;
    /// Moves the sun or moon along with the panning; called whenever the room moves.
    virtual void OnSunMoonChanged();
    /// Lifts the sun or moon to its height.
    void InitSunMoonPos();

    /// After a unit was laid on the floor.
    virtual void AddToFloor(Unit&) {}
    /// When a unit starts being dragged.
    virtual void RemoveByFloor(Unit&) {}

protected:
    /// The room's own sun or moon, while the room is shown.
    static Ref<SunMoonComponent> RoomSunMoon();

    void OnCreate() override;
};

/// Marks what shows through a room's windows: it takes no touch, and surfaces look past it when they order what
/// they hold.
class BackgroundSkyComponent final : public Component {
private:
    void OnEnable() override;
};

namespace Model {

/// The older form of a room background, which some templates still carry. It measures the room as
/// `rt::BackgroundComponent` does, and puts itself third among its siblings.
class BackgroundComponent final : public ItemComponent {
public:
    float left = 0, right = 0, top = 0, bottom = 0;
    std::vector<Ref<Sprite>> sprites;

    void Fields(FieldVisitor& field) override { field("sprites", sprites); }

private:
    static constexpr int kSiblingIndex = 2;

    void OnCreate() override;
    void OnEnable() override { PutThird(); }
    Routine PutThird();
};

}  // namespace Model
}  // namespace rt
