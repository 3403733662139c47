/*
 * Maps between world and screen and keeps the list of enabled cameras. OnEnable and OnDisable
 * maintain that list in order of enabling, which Main and All use to settle equal depths. View is
 * the one place where position, roll and size become a transform; ScreenToWorld undoes it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

namespace rt {
namespace {

constexpr std::string_view kUiLayer = "UI";
constexpr float kSmallestSize = 1e-4f;

struct EnabledCameras {
    std::vector<Ref<Camera>> inOrder;
};

Vec2 ScreenCenter() { return Vec2(screen::Width(), screen::Height()) / 2.0f; }

}  // namespace

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : Service<EnabledCameras>().inOrder) {
        // With >=, a later camera of equal depth replaces the earlier one.
        if (camera->Sees(Layer()) && (!main || camera->depth >= main->depth)) main = camera;
    }
    return main;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Service<EnabledCameras>().inOrder;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::Fields(FieldVisitor& field) {
    field("orthographicSize", orthographicSize);
    field("background", background);
    field("depth", depth);
    field("layers", layers);
}

bool Camera::Sees(Layer layer) const {
    static const Layer ui(kUiLayer);
    return layers.empty() ? layer != ui : std::ranges::find(layers, layer.Name()) != layers.end();
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint) const {
    const Affine view = View();
    const Vec3 offset(screenPoint - ScreenCenter(), 0);
    // The view only turns and scales, so its inverse is its transpose over the square of the scale.
    const Vec3 back(glm::dot(offset, view.x), glm::dot(offset, view.y), 0);
    return Entity().Position() + back / glm::dot(view.x, view.x);
}

Affine Camera::View() const {
    // Half the screen height shows orthographicSize units: 600 pixels at 3.75 give 300 / 3.75 = 80
    // pixels per unit. The lower limit avoids a division by zero.
    const float pixelsPerUnit = ScreenCenter().y / std::max(std::abs(orthographicSize), kSmallestSize);
    const float roll = Entity().EulerAngles().z / kDegreesPerRadian;
    const float cos = std::cos(roll) * pixelsPerUnit, sin = std::sin(roll) * pixelsPerUnit;
    // The world turns against the camera's roll.
    Affine view{.x = {cos, -sin, 0}, .y = {sin, cos, 0}};
    // The shift puts the camera's own position at the middle of the screen.
    view.origin = Vec3(ScreenCenter() - view.Point(Vec2(Entity().Position())), 0);
    return view;
}

void Camera::OnEnable() { Service<EnabledCameras>().inOrder.emplace_back(this); }

void Camera::OnDisable() { std::erase(Service<EnabledCameras>().inOrder, Ref(this)); }

}  // namespace rt
