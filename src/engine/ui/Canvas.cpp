#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace rt {
namespace {

void ScaleAboutCentre(Placement& place, float scale) {
    place.toScreen.origin = place.toScreen.Point(Vec3(place.rect.Center() * (1 - scale), 0));
    place.toScreen.x *= scale;
    place.toScreen.y *= scale;
}

void PaintTree(Painter& painter, const Object& object, Placement place, Color tint) {
    if (const auto group = object.GetComponent<CanvasGroup>(); group && group->IsEnabled()) tint.a *= group->alpha;
    if (const auto button = object.GetComponent<Button>()) {
        ScaleAboutCentre(place, button->ShownScale());
        tint = tint * button->ShownTint();
    }

    painter.SetTransform(place.toScreen);
    for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
        const Color shade = graphic->color * tint;
        if (graphic->IsEnabled() && shade.a > 0) graphic->Paint(painter, place.rect, shade);
    }

    const bool clips = static_cast<bool>(object.GetComponent<ScrollView>());
    if (clips) painter.PushClip(place.ScreenBounds());
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (child.IsActiveSelf()) PaintTree(painter, child, place.OfChild(child), tint);
    }
    if (clips) painter.PopClip();
}

void PaintCanvases(Painter& painter) {
    for (const Ref<Canvas>& canvas : Canvas::Shown()) {
        PaintTree(painter, canvas->Entity(), Placement::OfCanvas(), kWhite);
    }
}

struct Canvases {
    std::vector<Ref<Canvas>> enabled;

    Canvases() {
        overlay::OnDraw(PaintCanvases);
        ui::StartPointerEvents();
    }
};

}  // namespace

Vec2 Canvas::Size() { return Vec2(screen::Width(), screen::Height()) / Scale(); }

float Canvas::Scale() { return static_cast<float>(screen::Height()) / kHeight; }

std::vector<Ref<Canvas>> Canvas::Shown() {
    std::vector<Ref<Canvas>> shown = Service<Canvases>().enabled;
    std::ranges::sort(shown, {}, [](Ref<Canvas> it) { return std::pair(it->sortingOrder, it->EngineId()); });
    return shown;
}

void Canvas::Fields(FieldVisitor& field) {
    field("sortingOrder", sortingOrder);
    field("camera", camera);
}

void Canvas::OnEnable() { Service<Canvases>().enabled.emplace_back(this); }

void Canvas::OnDisable() { std::erase(Service<Canvases>().enabled, Ref(this)); }

}  // namespace rt
