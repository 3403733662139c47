/*
 * Builds a small editor scene and drives it with a simulated mouse. Tests name points in world
 * units; the camera turns them into screen points for the input feed, and the frames that follow
 * let the handles on the items react. What comes back through the set-up's callbacks lands in
 * shared state: the handle last selected and a running count of camera holds. A drag must be
 * finished with `Lift`, otherwise the button stays down for the next step.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/items/EditorItemSetUp.h"
#include "editor/items/ItemEditor.h"
#include "engine/input/Feed.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "support/EngineTest.h"

namespace rt {

/// The editor's room as a mouse sees it: a camera on the origin, items laid out as the templates lay them out, and
/// the set-up that the shell would use, which notes what it selects.
class EditorItemsTest : public EngineTest {
protected:
    // The members below have default initialisers, so the camera, the shell and the set-up exist
    // before this body binds anything to them.
    EditorItemsTest() {
        camera.Entity().SetPosition({0, 0, -10});
        setUp.onSelect = Callback<MoveItem&>(shell, [this](MoveItem& handle) { selected = handle; });
        setUp.onHoldCamera = Callback<>(shell, [this] { ++cameraHolds; });
        setUp.onFreeCamera = Callback<>(shell, [this] { --cameraHolds; });
    }

    // The area is measured from the object itself. For {{-1, 0}, {1, 1}} the offset becomes (0,
    // 0.5) and the size (2, 1).
    static BoxCollider2D& AddBox(Object& object, Bounds area) {
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetOffset(area.Center());
        box.SetSize(area.Size());
        return box;
    }

    /// A root with `Item` and `ItemStateComponent`; a "drag" box over `touch`, a "sprite", and a "Platform" with a
    /// surface on each of `surfaces`, all measured from the root.
    static Object& MakeItem(std::string name, std::int64_t assetId, Vec2 at, Bounds touch,
                            const std::vector<Bounds>& surfaces = {}) {
        Object& root = Object::Create(std::move(name));
        root.SetPosition(Vec3(at, 0));
        auto& parts = root.AddComponent<NamedReferences>();
        root.AddComponent<Item>().assetId = assetId;
        root.AddComponent<ItemStateComponent>();
        Object& drag = Object::Create("drag", root);
        drag.SetLayer(Layer("Drag"));
        AddBox(drag, touch);
        Object& sprite = Object::Create("sprite", root);
        sprite.AddComponent<SpriteRenderer>();
        parts.data = {{"drag", drag}, {"sprite", sprite}};
        // An item without surfaces gets neither the "Platform" child nor its entry in the
        // references, and tests rely on that difference.
        if (!surfaces.empty()) {
            Object& platform = Object::Create("Platform", root);
            for (const Bounds& area : surfaces) {
                Object& surface = Object::Create("surface", platform);
                surface.SetLayer(Layer("Platform"));
                AddBox(surface, area);
                surface.AddComponent<PlatformComponent>();
            }
            parts.data.push_back({"Platform", platform});
            root.AddComponent<UnitPlatformComponent>();
        }
        return root;
    }

    static Object& Room() { return GameObjectRoot::RootScene(); }
    static Item& ItemOf(Object& item) { return *item.GetComponent<Item>(); }
    // Needs an item made with at least `index + 1` surfaces; one made without any has no
    // "Platform" to look in.
    static Object& SurfaceOf(Object& item, int index = 0) { return item.Find("Platform")->Child(index); }
    static SpriteRenderer& PictureOf(Object& item) { return *item.Find("sprite")->GetComponent<SpriteRenderer>(); }

    Vec2 OnScreen(Vec2 world) const { return camera.WorldToScreen(Vec3(world, 0)); }
    void Point(Vec2 world) { input::feed::MouseMove(OnScreen(world)); }
    // The pointer is moved before the button goes down, so that the press falls on `world` and not
    // on the place where the last step left the mouse.
    void Press(Vec2 world, MouseButton button = MouseButton::kLeft) {
        Point(world);
        input::feed::MouseDown(button);
        RunFrames();
    }
    void Slide(Vec2 world) {
        Point(world);
        RunFrames();
    }
    // Two frames are needed because the end of a drag is told a frame after the release. With one,
    // `cameraHolds` would still be 1 when the test looks at it.
    void Lift(MouseButton button = MouseButton::kLeft) {
        input::feed::MouseUp(button);
        RunFrames(2);
    }
    // The button is still down on return, so a test can look at the drag in progress before it
    // calls `Lift`. The halfway stop gives the drag two moves: from (-3, 1.2) to (0, -0.65) it
    // passes (-1.5, 0.275).
    void DragTo(Vec2 from, Vec2 to) {
        Press(from);
        Slide((from + to) / 2.0f);
        Slide(to);
    }

    /// A panel over the whole screen, which shields the room from the pointer.
    static Object& AddPanel() {
        Object& canvas = Object::Create("panel");
        canvas.AddComponent<Canvas>();
        Object::Create("board", canvas).AddComponent<Image>();
        return canvas;
    }

    /// An inspector as the editor scene has it; it starts when the whole of it is there.
    static ItemEditor& AddInspector() {
        Object& canvas = Object::Create("inspector");
        canvas.SetActive(false);
        canvas.AddComponent<Canvas>();
        auto& inspector = canvas.AddComponent<ItemEditor>();
        inspector.canvasGroup = canvas.AddComponent<CanvasGroup>();
        const auto text = [&](const char* name) -> Text& { return Object::Create(name, canvas).AddComponent<Text>(); };
        const auto input = [&](const char* name) -> InputField& {
            auto& field = Object::Create(name, canvas).AddComponent<InputField>();
            // Each input field gets a label of its own, since the field shows its value through
            // one.
            field.label = text("label");
            return field;
        };
        const auto slider = [&](const char* name, float most) -> Slider& {
            auto& slider = Object::Create(name, canvas).AddComponent<Slider>();
            slider.maxValue = most;
            return slider;
        };
        inspector.x_Input = input("x");
        inspector.y_Input = input("y");
        inspector.z_Input = input("z");
        inspector.r_slider = slider("angle", 360);
        inspector.alpha_Slider = slider("alpha", 1);
        inspector.aplha_Text = text("alpha value");
        inspector.id_Text = text("id");
        inspector.drag_Toggle = Object::Create("draggable", canvas).AddComponent<Toggle>();
        inspector.turn = Object::Create("mirror", canvas).AddComponent<Button>();
        inspector.delete_Button = Object::Create("delete", canvas).AddComponent<Button>();
        // Unlike the controls, the outline is made without the canvas as its parent, so switching
        // the canvas on or off leaves it alone.
        inspector.lineRenderer = Object::Create("outline").AddComponent<LineRenderer>();
        canvas.SetActive(true);
        return inspector;
    }

    Camera& camera = Object::Create("camera").AddComponent<Camera>();
    // Owner of the callbacks bound in this fixture and in those derived from it.
    Object& shell = Object::Create("shell");
    EditorItemSetUp setUp;
    // Empty until the first selection, and then replaced by each later one.
    Ref<MoveItem> selected;
    int cameraHolds = 0;  ///< Up at the start of a drag, down a frame after its end.
};

}  // namespace rt
