/*
 * Drags items with the mouse and checks what carries them afterwards. While an item is dragged,
 * its handle looks for another item's surface below it, tints the carrier red and draws a line to
 * it; the release then sets the parent and the two ids that a layout saves. Each drag also selects
 * the item and shows it in the inspector, whose position report comes back to the selected handle.
 * The tests follow this path through save and load, and into cases where that echo or an item's
 * own surfaces could get in the way.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

#include "editor/items/EditorItems.h"
#include "editor/layout/SceneHelper.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/os/Files.h"
#include "engine/scene/Scene.h"
#include "framework/rooms/EditorForPlat.h"

namespace rt {
namespace {

/// A table below the middle of the view, whose top takes things, and a cup to its left.
class MoveItemTest : public EditorItemsTest {
protected:
    static constexpr Color kRed{1, 0, 0, 1};

    // The items are in the room before their set-up, and the inspector is handed over first, so
    // the handles find it when they are dragged.
    MoveItemTest() {
        table.SetParent(Room());
        cup.SetParent(Room());
        setUp.itemEditor = inspector;
        // Closes the circle as the shell does: a drag writes the position into the inspector's
        // fields, and their report calls `SetPos` on the selected handle.
        inspector.onPosChanged = Callback<Vec3>(shell, [this](Vec3 position) {
            if (selected) selected->SetPos(position);
        });
        setUp.CreateItem(table);
        setUp.CreateItem(cup);
    }

    Object& TableTop() { return SurfaceOf(table); }
    // The handle on the "drag" box, which need not be the selected one: a selection gives the
    // item's last handle.
    static MoveItem& HandleOf(Object& item) { return *item.Find("drag")->GetComponent<MoveItem>(); }

    static Object& MakeTable() {
        // In the world the drag box covers y from -2 to -1 and the top covers -1 to -0.7, so y =
        // -0.85 is the middle of the top.
        return MakeItem("table", 1300, {0, -2}, {{-1.5f, 0}, {1.5f, 1}}, {{{-1.5f, 1}, {1.5f, 1.3f}}});
    }
    static Object& MakeCup() { return MakeItem("cup", 1200, {-3, 1}, {{-0.3f, 0}, {0.3f, 0.5f}}); }

    ItemEditor& inspector = AddInspector();
    Object& table = MakeTable();
    Object& cup = MakeCup();
};

TEST_F(MoveItemTest, LettingGoOverAnotherItemsSurfacePutsTheItemOnItAndNotesWhatCarriesIt) {
    // A half-faded table shows that the red tint and its removal both leave the alpha alone.
    PictureOf(table).color.a = 0.5f;
    DragTo({-3, 1.2f}, {0, -0.65f});
    // The press is 0.2 above the cup's origin and that distance is kept: -0.65 - 0.2 = -0.85.
    EXPECT_TRUE(Near(cup.Position(), {0, -0.85f, 0})) << "the cup keeps where it was taken";
    EXPECT_EQ(PictureOf(table).color.r, 1);
    EXPECT_EQ(PictureOf(table).color.g, 0) << "the table is shown red while the cup is over its top";
    EXPECT_EQ(PictureOf(table).color.a, 0.5f);
    EXPECT_EQ(HandleOf(cup).currentPlatform, Ref(TableTop()));
    EXPECT_EQ(cameraHolds, 1);
    // A red line runs from the box that was taken to where the probe found the table.
    const Ref<Object> probe = Scene::Current().Root().Find("probe line");
    ASSERT_TRUE(probe);
    const LineRenderer& line = *probe->GetComponent<LineRenderer>();
    EXPECT_EQ(line.gradient.Evaluate(0.5f).g, 0);
    ASSERT_EQ(line.points.size(), 2u);
    // The centre of the cup's box, 0.25 above its origin, so the line starts at (0, -0.6) and ends
    // at the origin, (0, -0.85).
    const Vec2 taken = cup.Find("drag")->GetComponent<BoxCollider2D>()->WorldBounds().Center();
    EXPECT_TRUE(Near(line.points[0], Vec3(taken, 0)));
    EXPECT_TRUE(Near(line.points[1], {0, -0.85f, 0}));
    EXPECT_TRUE(inspector.IsEditor());
    EXPECT_EQ(inspector.id_Text->text, "1200");
    EXPECT_TRUE(Near(inspector.Pos(), cup.Position()));

    // The release is fed by hand instead of through `Lift`, which would run both frames and hide
    // the moment between them.
    input::feed::MouseUp();
    RunFrames();
    EXPECT_EQ(cameraHolds, 1) << "the end of the drag is told a frame later";
    RunFrames();
    EXPECT_EQ(cameraHolds, 0);
    EXPECT_EQ(cup.Parent(), Ref(TableTop()));
    EXPECT_TRUE(Near(cup.Position(), {0, -0.85f, 0}));
    EXPECT_EQ(ItemOf(cup).StoreparentInstanceID, ItemOf(table).StoreInstanID);
    // Two ids are kept: the carrier's own, and that of the one surface among its surfaces on which
    // the item stands.
    EXPECT_EQ(ItemOf(cup).StoreparentplatInstanceID, ItemOf(table).Plat.at(0));
    EXPECT_EQ(ToText(cup.Parent()->EngineId()), ItemOf(table).Plat.at(0)) << "as the layout names that surface";
    EXPECT_EQ(PictureOf(table).color.g, 1);
    EXPECT_EQ(PictureOf(table).color.a, 0.5f);
    EXPECT_FALSE(HandleOf(cup).isRun);
    EXPECT_FALSE(Scene::Current().Root().Find("probe line"));

    // Taken off again and let go over the bare room.
    DragTo({0, -0.6f}, {3, 1.2f});
    // The press at (0, -0.6) was above the table's top, which ends at -0.7, so it took the cup and
    // not the table. Moving away must clear the surface before the release, or the cup would go
    // back on the table.
    EXPECT_FALSE(HandleOf(cup).currentPlatform);
    EXPECT_EQ(PictureOf(table).color.g, 1);
    Lift();
    EXPECT_EQ(cup.Parent(), Ref(Room()));
    EXPECT_EQ(ItemOf(cup).StoreparentInstanceID, "");
    EXPECT_EQ(ItemOf(cup).StoreparentplatInstanceID, "");
}

TEST_F(MoveItemTest, TheNextSaveNamesWhatCarriesAnItemAsTheCarriersLineListsIt) {
    DragTo({-3, 1.2f}, {0, -0.65f});
    Lift();
    // A mug that was never in the room is put there by the release of its handle.
    Object& mug = MakeItem("mug", 1202, {3, 1}, {{-0.3f, 0}, {0.3f, 0.5f}});
    // The set-up adds handles but does not put the mug in the room; its parent is still unset
    // here.
    setUp.CreateItem(mug);
    DragTo({3, 1.2f}, {4, 1.2f});
    Lift();

    // Keyed by template, so the checks do not depend on the order of the lines.
    std::map<std::int64_t, Json> lines;
    for (const std::string& line : files::ReadLines(GameEditor::SceneHelper::Save("items"))) {
        const Json read = Json::parse(line);
        lines[read["assetID"].get<std::int64_t>()] = read;
    }
    // The third line is the mug's, which shows that its release made it part of the room.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1200]["parentInstanceID"], lines[1300]["instanceID"]);
    EXPECT_EQ(lines[1200]["parentPlatInstanceID"], lines[1300]["AllPlat"][0]["plat"]);
    // An item in the bare room has an empty carrier id but a null surface id, and the two must not
    // be mixed up.
    EXPECT_EQ(lines[1202]["parentInstanceID"], "");
    EXPECT_TRUE(lines[1202]["parentPlatInstanceID"].is_null());
}

TEST_F(MoveItemTest, ALoadedLayoutPutsItemsBackOnTheirSurfacesAndTheirHandlesWorkAsBefore) {
    DragTo({-3, 1.2f}, {0, -0.65f});
    Lift();
    // The ids are copied as text, because loading replaces the objects that hold them.
    const std::string cupId = ItemOf(cup).StoreInstanID, tableId = ItemOf(table).StoreInstanID;
    const std::vector<std::string> saved = files::ReadLines(GameEditor::SceneHelper::Save("round"));

    // What the editor's factory does with a line: a copy of the template, given the loaded item's set-up.
    std::map<std::int64_t, Ref<Object>> templates;
    for (Object* made : {&MakeTable(), &MakeCup()}) {
        // The templates are switched off so that they do not take part in the scene beside the
        // loaded copies.
        made->SetActive(false);
        templates[ItemOf(*made).assetId] = *made;
    }
    const auto factory = [&](std::int64_t assetId, const GameEditor::SceneData& line) -> Ref<Object> {
        Object& made = Instantiate(*templates.at(assetId));
        // Switched on before the set-up, which passes over boxes on switched-off objects when it
        // hands out handles.
        made.SetActive(true);
        setUp.CreateItem(made, line);
        return made;
    };
    ASSERT_EQ(GameEditor::SceneHelper::Load(
                  "round", factory, nullptr, [&] { return saved; }, nullptr),
              "");
    // The old items leave the room by the end of a frame, so the children are counted after one.
    RunFrames();

    ASSERT_EQ(Room().ChildCount(), 1);
    Object& newTable = Room().Child(0);
    ASSERT_EQ(SurfaceOf(newTable).ChildCount(), 1);
    Object& newCup = SurfaceOf(newTable).Child(0);
    EXPECT_EQ(ItemOf(newCup).StoreInstanID, cupId);
    EXPECT_EQ(ItemOf(newTable).StoreInstanID, tableId);
    // Taken from the file and not from the new surface, whose engine id differs from the one it
    // had when the layout was saved.
    const std::string surfaceId = Json::parse(saved.at(0))["AllPlat"][0]["plat"];
    EXPECT_THAT(ItemOf(newTable).Plat, testing::ElementsAre(surfaceId));

    // Taken off and put back, the cup names the table's surface by the id that the layout gave it.
    const Vec2 onCup = Vec2(newCup.Position()) + Vec2(0, 0.2f);
    // The cup is held 0.2 above its origin, so letting go at (3, 1) leaves it at (3, 0.8). The
    // next press at (3, 1) is therefore still inside its box, and dragging back to `onCup`
    // restores the old place.
    DragTo(onCup, {3, 1});
    Lift();
    EXPECT_EQ(newCup.Parent(), Ref(Room()));
    DragTo({3, 1}, onCup);
    Lift();
    EXPECT_EQ(newCup.Parent(), Ref(SurfaceOf(newTable)));
    EXPECT_EQ(ItemOf(newCup).StoreparentInstanceID, tableId);
    EXPECT_EQ(ItemOf(newCup).StoreparentplatInstanceID, surfaceId);
}

TEST_F(MoveItemTest, ADragStartedOnAnyHandleSelectsTheItemsLastAndShowsItInTheInspector) {
    // The set-up turned dragging on for the cup. Turning it off gives the inspector a value other
    // than the default of a new item to show.
    cup.GetComponent<ItemStateComponent>()->isSceneDrag = false;
    cup.SetLocalEulerAngles({0, 0, 30});
    PictureOf(cup).color.a = 0.25f;
    // The table's top is a handle of the table too.
    Press({0, -0.85f});
    EXPECT_EQ(selected, Ref(TableTop().GetComponent<MoveItem>())) << "the surface is the table's last handle";
    const Bounds tableBox = table.Find("drag")->GetComponent<BoxCollider2D>()->WorldBounds();
    EXPECT_TRUE(Near(inspector.lineRenderer->points.at(0), {tableBox.min.x, tableBox.min.y, -499}))
        << "outlined by its drag box, whichever handle was pressed";
    Lift();

    // The cup is turned by 30 degrees about (-3, 1). Seen from the cup, this point is about (0.05,
    // 0.09), which is still inside its box.
    Press({-3, 1.1f});
    EXPECT_EQ(selected->target, Ref(cup));
    EXPECT_FLOAT_EQ(inspector.Angle(), 30);
    EXPECT_EQ(inspector.Alpha(), 0.25f);
    EXPECT_FALSE(inspector.IsDrag());
    EXPECT_EQ(cameraHolds, 1);
    const std::vector<Vec3>& outline = inspector.lineRenderer->points;
    ASSERT_EQ(outline.size(), 4u);
    // The outline stays upright: it follows the bounds of the turned box in the world, not its
    // tilted edges. Points 0 and 2 are opposite corners, which fixes the rectangle.
    const Bounds around = cup.Find("drag")->GetComponent<BoxCollider2D>()->WorldBounds();
    EXPECT_TRUE(Near(outline[0], {around.min.x, around.min.y, -499}));
    EXPECT_TRUE(Near(outline[2], {around.max.x, around.max.y, -499}));
    Lift();
}

TEST_F(MoveItemTest, TheInspectorsEchoMovesTheItemOnlyWhenAnotherHandleThanTheSelectedOneDrags) {
    // A lid above the cup, made after its picture: the cup's last handle.
    Object& lid = Object::Create("lid", cup);
    // In the world the lid covers y from 1.6 to 1.9, clear of the cup's drag box, which ends at
    // 1.5. Each press below can thus hit just one of them.
    AddBox(lid, {{-0.3f, 0.6f}, {0.3f, 0.9f}});
    // A second set-up gives the new lid its handle, and the lid's becomes the last one, which is
    // what a selection returns.
    setUp.CreateItem(cup);

    Press({-3, 1.8f});
    ASSERT_EQ(selected, Ref(lid.GetComponent<MoveItem>()));
    Slide({-2, 1.8f});
    // The selected lid is itself being dragged, so it ignores the position and the pointer stays
    // in charge.
    inspector.y_Input->SetValue("-3");
    EXPECT_TRUE(Near(cup.Position(), {-2, 1, 0})) << "the lid drags it, and the echo is ignored";
    Lift();

    Press({-2, 1.2f});
    Slide({-1, 1.2f});
    // Now the drag box has the pointer while the lid is selected. The lid is idle, so it obeys the
    // report and moves the shared root to y = -3.
    inspector.y_Input->SetValue("-3");
    EXPECT_TRUE(Near(cup.Position(), {-1, -3, 0})) << "the selected lid is idle, and sets what the fields say";
    Slide({-1, 1.4f});
    // The drag works from the pointer and the distance at the press, not from where the item is:
    // 1.4 - 0.2 = 1.2. The jump to -3 leaves no trace.
    EXPECT_TRUE(Near(cup.Position(), {-1, 1.2f, 0})) << "the drag goes on from the pointer";
    Lift();
}

TEST_F(MoveItemTest, AnItemNeverLandsOnItsOwnSurfacesNorOnThoseOfWhatItCarries) {
    // A box with a top of its own stands on the table; both tops lie where the table stands.
    Object& box = MakeItem("box", 1310, {0, -1}, {{-0.5f, 0}, {0.5f, 0.5f}}, {{{-0.5f, -0.2f}, {0.5f, 0.2f}}});
    box.SetParent(TableTop());
    setUp.CreateItem(box);
    Object& low = Object::Create("low top", *table.Find("Platform"));
    low.SetLayer(Layer("Platform"));
    // This top reaches 0.2 above and below the table's origin and moves with it, so it is under
    // the table wherever the table is dragged.
    AddBox(low, {{-1, -0.2f}, {1, 0.2f}});
    low.AddComponent<PlatformComponent>();
    // A shelf made after the table, so that its top would come after the table's own at the same spot.
    Object& shelf = MakeItem("shelf", 1301, {4, -2}, {{-1, 0}, {1, 1}}, {{{-1, -0.3f}, {1, 0.3f}}});
    shelf.SetParent(Room());
    setUp.CreateItem(shelf);

    DragTo({0, -1.8f}, {0, 0.2f});
    // The table's origin is now at (0, 0), with its own low top there and no other item's surface,
    // so nothing may be chosen or tinted.
    EXPECT_FALSE(HandleOf(table).currentPlatform) << "over the bare room";
    EXPECT_EQ(PictureOf(table).color.g, 1);
    EXPECT_EQ(PictureOf(box).color.g, 1);
    Lift();
    EXPECT_EQ(table.Parent(), Ref(Room()));
    EXPECT_EQ(box.Parent(), Ref(TableTop())) << "what it carries goes with it";

    DragTo({0, 0.2f}, {4, -1.8f});
    // With the origin at (4, -2), both the low top and the shelf's top lie under it. The table's
    // own has to be passed over for the shelf's to be found.
    EXPECT_EQ(HandleOf(table).currentPlatform, Ref(SurfaceOf(shelf)));
    Lift();
    EXPECT_EQ(table.Parent(), Ref(SurfaceOf(shelf)));
    EXPECT_EQ(ItemOf(table).StoreparentInstanceID, ItemOf(shelf).StoreInstanID);
    EXPECT_TRUE(TakeUncaught().empty());
}

}  // namespace
}  // namespace rt
