/*
 * Draws the current scene as one picture in two steps. Painting gathers the draw list and records
 * batches into four painters; sending then hands the device the textures those batches need and
 * plays the painters back in a fixed order: light map, masks, lit world, and last the unlit views
 * with the overlay. `Start` keeps a single renderer in a service, and either its draw-phase hook
 * or a call to `Screenshot` sets the two steps going.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light2D.h"
#include "engine/render/Overlay.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Scene.h"

namespace rt {
namespace {

// `Renderer` has no default constructor, so the optional lets the service exist before a window is
// known; an empty one means "not started".
struct StartedRenderer {
    std::optional<Renderer> renderer;
};

void PaintDrawables(const DrawList& list, const Camera& camera, Painter& painter) {
    static const Layer glowing(kGlowLayer);
    painter.SetView(camera.View());
    for (Drawable* drawable : list.drawables) {
        const Layer layer = drawable->Entity().GetLayer();
        if (!camera.Sees(layer)) continue;
        painter.SetTransform(drawable->Entity().LocalToWorld());
        painter.SetMasking(drawable->maskInteraction);
        // Shapes on the glow layer keep their own colours however dark the light is.
        painter.SetLit(layer != glowing);
        // Each drawable is guarded on its own, so that one which throws does not cost the picture
        // those after it.
        Guard([&] { drawable->Draw(painter); });
    }
}

void PaintMasks(const DrawList& list, const Camera& camera, Painter& painter) {
    painter.SetView(camera.View());
    for (const SpriteMask* mask : list.masks) {
        painter.SetTransform(mask->Entity().LocalToWorld());
        if (mask->sprite) painter.DrawSprite(*mask->sprite, kWhite);
    }
}

void PaintGlows(const DrawList& list, const Camera& camera, Painter& painter) {
    painter.SetView(camera.View());
    for (const Light2D* light : list.lights) {
        painter.SetTransform(light->Entity().LocalToWorld());
        if (light->type == LightType::kLocal) light->DrawGlow(painter);
    }
}

// The first global light in the list wins. White stands for none, as multiplying by it changes
// nothing. Passing the strength through a `Pixel` brings it to byte steps before `Paint` compares
// it with white.
Color GlobalLight(const DrawList& list) {
    const auto global = std::ranges::find(list.lights, LightType::kGlobal, &Light2D::type);
    return global == list.lights.end() ? kWhite : Pixel::From((*global)->Strength()).ToColor();
}

bool HasMaskedShapes(const Painter& painting) {
    return std::ranges::any_of(painting.Batches(),
                               [](const Painter::Batch& batch) { return batch.masking != MaskInteraction::kNone; });
}

}  // namespace

/// A picture is painted first and sent afterwards, so that all the textures it lacks can be decoded together.
struct Renderer::Parts {
    void Paint(float density) {
        // All four are cleared, because without a main camera the first three are not painted
        // again and would repeat the previous picture.
        for (Painter* painter : {&world, &masks, &glows, &unlit}) painter->Clear(density);
        list.Gather(Scene::Current().Root());
        background = kBlack;
        light = GlobalLight(list);
        if (const Ref<Camera> camera = Camera::Main()) {
            background = camera->background;
            PaintDrawables(list, *camera, world);
            PaintMasks(list, *camera, masks);
            // Under full white light the glows stay empty, which makes `Send` take the cheaper
            // path without a light map.
            if (light != kWhite) PaintGlows(list, *camera, glows);
        }
        for (const Ref<Camera>& camera : Camera::All()) {
            // Cameras that see the default layer are passed over here; the others paint into
            // `unlit`, which is drawn over the world.
            if (!camera->Sees(Layer())) PaintDrawables(list, *camera, unlit);
        }
        // Painted last into the same painter, so the overlay follows the views of those cameras.
        overlay::Paint(unlit);
    }

    void Send(PixelRect viewport) {
        std::vector<Ref<Texture>> textures;
        for (const Painter* painter : {&world, &masks, &unlit}) {
            textures.insert(textures.end(), painter->Textures().begin(), painter->Textures().end());
        }
        // The global light alone is a tint, which is free; local lights need a map of the light, which the lit shapes
        // read as they are drawn, so that what shines by itself can stand among them.
        const bool hasGlows = !glows.Batches().empty();

        // Without a light map the background is tinted here: a channel of 0.8 under a light of 0.5
        // clears to 0.4.
        device.Begin(viewport, hasGlows ? background : background * light, textures);
        if (hasGlows) device.Illuminate(light, glows);
        // Masks are drawn only when some batch asks for them, and before both `Draw` calls, whose
        // batches depend on them.
        if (HasMaskedShapes(world) || HasMaskedShapes(unlit)) device.DrawMasks(masks);
        device.Draw(world, {.ambient = light, .byLightMap = hasGlows});
        device.Draw(unlit);
    }

    Device device;
    DrawList list;
    // `world`, `masks` and `glows` hold the main camera's view; `unlit` holds the other cameras'
    // views and the overlay.
    Painter world, masks, glows, unlit;
    Color background, light;
};

Renderer& Renderer::Start(Window& window, Pace pace) {
    std::optional<Renderer>& started = Service<StartedRenderer>().renderer;
    if (started) throw std::logic_error("a renderer is running already");
    Renderer& renderer = started.emplace(window);
    if (pace == Pace::kEveryFrame) {
        // The hook keeps a reference into the service's optional, so the renderer must stay there
        // for as long as the phase can run.
        Engine::Current().OnPhase(Phase::kDraw, [&renderer] {
            renderer.Draw();
            renderer.window_.Present();
        });
    }
    return renderer;
}

Renderer& Renderer::Current() {
    std::optional<Renderer>& started = Service<StartedRenderer>().renderer;
    if (!started) throw std::logic_error("no renderer has been started");
    return *started;
}

Renderer::Renderer(Window& window) : window_(window), parts_(std::make_unique<Parts>()) {}

// Defined here because `unique_ptr` needs the complete `Parts` to destroy it, and the header only
// declares that type.
Renderer::~Renderer() = default;

Bitmap Renderer::Screenshot() {
    Draw();
    return parts_->device.ReadViewport();
}

int Renderer::DrawCalls() const { return parts_->device.drawCalls; }
int Renderer::Triangles() const { return parts_->device.triangles; }

void Renderer::Draw() {
    const PixelRect viewport = window_.Viewport();
    // The density is viewport pixels per unit of screen height: a viewport 1440 high over a screen
    // of 720 gives 2.
    parts_->Paint(static_cast<float>(viewport.height) / static_cast<float>(screen::Height()));
    parts_->Send(viewport);
}

}  // namespace rt
