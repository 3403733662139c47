#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace rt {

/// An orthographic view along z, centred on its object. The main camera draws the lit world; cameras that do not
/// see the default layer then draw their own layers over it, unlit, by rising depth.
class Camera final : public Component {
public:
    float orthographicSize = 3.75f;  ///< Half the height of the view, in world units.
    Color background = kBlack;
    int depth = 0;
    std::vector<std::string> layers;  ///< What it sees. None listed means every layer but "UI".

    /// Of the enabled cameras that see the default layer, the deepest and then the last enabled; or nothing.
    static Ref<Camera> Main();
    /// The enabled cameras, by rising depth.
    static std::vector<Ref<Camera>> All();

    void Fields(FieldVisitor& field) override;

    bool Sees(Layer layer) const;
    /// Screen points are pixels from the bottom left. The answer has the camera's own z.
    Vec3 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const { return View().Point(Vec2(worldPoint)); }
    /// From the world to the screen.
    Affine View() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
