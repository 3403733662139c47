/*
 * Tests three small editor tools in a plain room with one camera: a key that fades what the player
 * cannot drag, and move modes for the background item and for the reference picture. Both move
 * modes are tried with the same simulated finger drag, switched on and switched off, and the
 * expected shift is worked out from the camera's size.
 */
#include <gtest/gtest.h>

#include "editor/EditorTypes.h"
#include "editor/shell/BackgroundMoveEditor.h"
#include "editor/shell/ErrorLayer.h"
#include "editor/shell/ReferenceMoveEditor.h"
#include "editor/shell/SceneSerialization.h"
#include "engine/input/Feed.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

/// The editor's smaller tools over a room seen by a camera at the origin.
class SceneToolsTest : public EngineTest {
protected:
    SceneToolsTest() {
        RegisterEditorTypes(TypeRegistry::Current());
        Object::Create("camera").AddComponent<Camera>().Entity().SetPosition({0, 0, -10});
    }

    // Inside this class the name Item means this helper, so the component has to be written
    // rt::Item. The draggable flag is what decides whether the item fades.
    static Object& Item(const std::string& name, bool draggable, Ref<Object> parent) {
        Object& item = Object::Create(name, parent);
        item.AddComponent<rt::Item>();
        item.AddComponent<ItemStateComponent>().isSceneDrag = draggable;
        item.AddComponent<SpriteRenderer>();
        return item;
    }
    static float AlphaOf(Object& item) { return item.GetComponent<SpriteRenderer>()->color.a; }

    /// A finger that lands on the screen's middle and moves by `by` pixels.
    void Drag(Vec2 by) {
        // Each step gets its own frame, so that the tools see the landing, the move and the lift
        // one after another.
        const Vec2 middle{screen::Width() / 2.0f, screen::Height() / 2.0f};
        input::feed::FingerDown(0, middle);
        RunFrames();
        input::feed::FingerMove(0, middle + by);
        RunFrames();
        input::feed::FingerUp(0);
        RunFrames();
    }
    // The orthographic size is half the height of the view, so twice the size covers the screen's
    // height. A size of 5 on 1000 pixels would give 0.01 units a pixel.
    static float UnitsPerPixel() { return 2 * Camera::Main()->orthographicSize / screen::Height(); }
};

TEST_F(SceneToolsTest, TheKeyAFadesWhatThePlayerCannotDragEachByItsOwnFlag) {
    Object& table = Item("table", false, &GameObjectRoot::RootScene());
    // Each item hangs under the one before: fixed table, free cup, fixed lid. A fade passed down
    // from parent to child would catch the cup as well.
    Object& cup = Item("cup", true, &table);
    Object& lid = Item("lid", false, &cup);
    ErrorLayer& keys = Object::Create("editor").AddComponent<ErrorLayer>();
    Object& outline = Object::Create("outline");
    keys.lineRenderers = {outline.AddComponent<LineRenderer>()};
    const Ref<Object> drawn = outline;

    input::feed::KeyDown(Key::kA);
    RunFrames();
    EXPECT_TRUE(keys.isShow);
    EXPECT_FLOAT_EQ(AlphaOf(table), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(cup), 1) << "carried by a fixed table, the cup is still the player's";
    EXPECT_FLOAT_EQ(AlphaOf(lid), 0.5f);
    input::feed::KeyUp(Key::kA);
    input::feed::KeyDown(Key::kSpace);
    // Space stays down for two frames, yet its message is logged once: the key counts as it goes
    // down, not while it is held.
    RunFrames(2);
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(keys.lineRenderers.empty());
    EXPECT_EQ(CountLogged(log::Level::kError, "PlatformComponent 搬家了=====>>>>"), 1);

    input::feed::KeyUp(Key::kSpace);
    // The key was let go above, so this is a new press, and it switches the fade off again.
    input::feed::KeyDown(Key::kA);
    RunFrames();
    EXPECT_FALSE(keys.isShow);
    for (Object* item : {&table, &cup, &lid}) EXPECT_FLOAT_EQ(AlphaOf(*item), 1) << item->Name();
}

TEST_F(SceneToolsTest, InMoveModeADragMovesTheBackgroundItemItFollowsAndNothingElse) {
    Object& panel = Object::Create("panel");
    panel.SetActive(false);  // So that it never reads tables, which this test does without.
    SceneSerialization& serialization = panel.AddComponent<SceneSerialization>();
    Object& walls = Object::Create("walls");
    serialization.backrgoundItem = walls;
    Object& shown = Object::Create("palette");
    BackgroundMoveEditor& mover = Object::Create("editor").AddComponent<BackgroundMoveEditor>();
    mover.sceneSerialization = serialization;
    mover.b = shown;
    mover.toggle = Object::Create("toggle").AddComponent<Toggle>();
    bool told = false;
    mover.onMoveChanged = {&panel, [&](bool on) { told = on; }};
    RunFrames();
    EXPECT_EQ(mover.target, Ref(walls));

    Drag({-100, 0});
    EXPECT_TRUE(Near(walls.Position(), {0, 0, 0})) << "not in move mode";

    mover.toggle->SetOn(true);
    EXPECT_TRUE(told);
    EXPECT_FALSE(shown.IsActiveSelf());
    Drag({-100, 50});
    EXPECT_TRUE(Near(walls.Position(), {-100 * UnitsPerPixel(), 50 * UnitsPerPixel(), 0}));

    Object& other = Object::Create("other walls");
    serialization.backrgoundItem = other;
    // The mover learns of the new item through this event and takes it from the serialization.
    serialization.onBackgroundChanged();
    EXPECT_EQ(mover.target, Ref(other));
    mover.toggle->SetOn(false);
    EXPECT_TRUE(shown.IsActiveSelf());
}

TEST_F(SceneToolsTest, TheReferencePictureFadesAndIsDraggedOnlyInMoveMode) {
    Object& picture = Object::Create("reference");
    picture.AddComponent<SpriteRenderer>().sprite = &Sprite::Create(Texture::Create(Bitmap(2, 2)), {400, 200});
    BoxCollider2D& box = picture.AddComponent<BoxCollider2D>();
    ReferenceMoveEditor& reference = picture.AddComponent<ReferenceMoveEditor>();
    bool moving = false;
    reference.onMoveChanged = {&picture, [&](bool on) { moving = on; }};

    reference.SetMove(true);
    EXPECT_TRUE(moving);
    // The sprite of 400 by 200 pixels is 4 by 2 units. An offset of {2, 0} is half its width, so
    // the box reaches 4 units to the right of the picture's position and 1 unit up and down.
    EXPECT_TRUE(Near(box.Size(), {4, 2}));
    EXPECT_TRUE(Near(box.Offset(), {2, 0}));

    Drag({100, 0});
    // The drag changes the place across the screen, while the depth is held at kZ.
    EXPECT_TRUE(Near(picture.Position(), {100 * UnitsPerPixel(), 0, ReferenceMoveEditor::kZ}));

    reference.SetMove(false);
    EXPECT_FALSE(moving);
    const Vec3 placed = picture.Position();
    Drag({100, 0});
    EXPECT_TRUE(Near(picture.Position(), placed));
}

}  // namespace
}  // namespace rt
