/*
 * Checks what the set-up does to an item before it can be edited, for a new item and for one that
 * comes with a layout line. Both ways add drag handles to the colliders, return the last handle,
 * and give the item and its surfaces their ids. A new item takes the ids from the engine, while a
 * loaded one takes them from its line where the line has them. The tests build items with odd
 * parts, such as switched-off boxes or a missing picture, and compare the handles and ids that
 * result.
 */
#include <gmock/gmock.h>

#include "editor/items/EditorItems.h"
#include "editor/list/PolygonCollider2DDraw.h"
#include "engine/core/Text.h"
#include "framework/rooms/EditorForPlat.h"

namespace rt {
namespace {

using ItemSetUpTest = EditorItemsTest;
using testing::ElementsAre;

const Bounds kTouch{{-1, 0}, {1, 1}};

/// A layout line with the item's id and its surfaces' ids.
GameEditor::SceneData Line(std::string id, std::vector<std::optional<std::string>> surfaces) {
    GameEditor::SceneData line;
    line.InstanceID = std::move(id);
    // An entry without a value stands for a surface that the line lists but does not name.
    for (std::optional<std::string>& surface : surfaces) line.plat.push_back({std::move(surface)});
    return line;
}

// Gives one text per surface in child order, with "(none)" for an unmarked one, so that positions
// still match the surfaces.
std::vector<std::string> SurfaceMarks(Object& item) {
    std::vector<std::string> marks;
    for (const Ref<Object>& surface : item.Find("Platform")->Children()) {
        const Ref<EditorForPlat> mark = surface->GetComponent<EditorForPlat>();
        marks.push_back(mark ? mark->InstanID : "(none)");
    }
    return marks;
}

TEST_F(ItemSetUpTest, ANewItemIsNamedByItsIdAndEachActiveColliderDragsItsRoot) {
    Object& table = MakeItem("table", 1300, {0, 0}, kTouch, {{{-1, 1}, {1, 1.2f}}, {{-1, 0.4f}, {1, 0.6f}}});
    Object& mask = Object::Create("mask", table);
    table.GetComponent<NamedReferences>()->data.push_back({"mask", mask});
    // The mask starts as the first child, so the set-up has to move it for the check of its place
    // to hold.
    mask.SetAsFirstSibling();
    Object& hidden = Object::Create("hidden", table);
    AddBox(hidden, kTouch);
    hidden.SetActive(false);
    // An old list must be replaced as a whole, not added to.
    ItemOf(table).Plat = {"old"};
    // The id is the engine's own number for the root as text. It is both the end of the new name
    // and the id stored in the item.
    const std::string id = ToText(table.EngineId());

    const Ref<MoveItem> last = setUp.CreateItem(table);

    EXPECT_EQ(table.Name(), "table------" + id);
    EXPECT_EQ(ItemOf(table).StoreInstanID, id);
    EXPECT_EQ(mask.SiblingIndex(), table.ChildCount() - 1) << "the mask stays in front";
    EXPECT_TRUE(table.GetComponent<ItemStateComponent>()->isSceneDrag);
    // Inactive objects are searched too; otherwise a handle wrongly put on the hidden box would go
    // unnoticed.
    std::vector<Ref<MoveItem>> handles = table.GetComponentsInChildren<MoveItem>(Inactive::kInclude);
    ASSERT_THAT(handles, testing::SizeIs(3)) << "the drag box and the two surfaces, not the switched-off box";
    for (const Ref<MoveItem>& handle : handles) EXPECT_EQ(handle->target, Ref(table));
    EXPECT_EQ(last, handles.back());
    // The ids have to agree in two places: the item's list, which is saved, and the mark on each
    // surface, which is read when something is put there.
    const std::vector<std::string> surfaces = {ToText(SurfaceOf(table, 0).EngineId()),
                                               ToText(SurfaceOf(table, 1).EngineId())};
    EXPECT_EQ(ItemOf(table).Plat, surfaces);
    EXPECT_EQ(SurfaceMarks(table), surfaces);
}

TEST_F(ItemSetUpTest, EveryPolygonColliderOfAnItemIsOutlinedNewOrLoaded) {
    // Both overloads of `CreateItem` run over the same kind of item, since each has to add the
    // outline.
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "new");
        Object& slope = MakeItem("slope", 1302, {0, 0}, kTouch);
        Object& chute = Object::Create("chute", slope);
        chute.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {0, 1}});
        // Switched off before the set-up: the outline must reach inactive parts, whereas a
        // switched-off box gets no drag handle.
        chute.SetActive(false);
        if (loaded) {
            setUp.CreateItem(slope, Line("9", {}));
        } else {
            setUp.CreateItem(slope);
        }
        const Ref<PolygonCollider2DDraw> outline = chute.GetComponent<PolygonCollider2DDraw>();
        ASSERT_TRUE(outline) << "also on a part that is switched off";
        // Components on an inactive object start when it is switched on, so the outline's collider
        // is looked at after that.
        chute.SetActive(true);
        EXPECT_EQ(outline->polygonCollider, chute.GetComponent<PolygonCollider2D>());
        EXPECT_FALSE(slope.GetComponent<PolygonCollider2DDraw>()) << "a box is not outlined";
    }
}

TEST_F(ItemSetUpTest, ATemplateWithoutAPictureGetsNoHandles) {
    Object& bare = MakeItem("bare", 1400, {0, 0}, kTouch);
    // The entry "sprite" in the references still points to the object, so what the set-up misses
    // is a child of that name. Either overload then returns an empty reference and adds nothing.
    bare.Find("sprite")->SetName("picture");
    EXPECT_FALSE(setUp.CreateItem(bare));
    EXPECT_FALSE(bare.GetComponentInChildren<MoveItem>());
    EXPECT_FALSE(setUp.CreateItem(bare, Line("5", {})));
    EXPECT_FALSE(bare.GetComponentInChildren<MoveItem>());
}

TEST_F(ItemSetUpTest, ALoadedItemKeepsItsIdsAndNamesTheSurfacesItsLineLeftOutByTheirOwn) {
    // Three surfaces meet a line with two entries, "10" and one without an id. The first keeps
    // "10"; the second and the third take their engine ids, one for want of a value and one for
    // want of an entry.
    Object& shelf = MakeItem("shelf", 1301, {0, 0}, kTouch, {{{-1, 1}, {1, 2}}, {{-1, 2}, {1, 3}}, {{-1, 3}, {1, 4}}});
    // A box on the picture, for clicks of its own, is no handle in a loaded item.
    BoxCollider2D& onPicture = AddBox(*shelf.Find("sprite"), kTouch);
    Object& stand = Object::Create("stand", shelf);
    // Both the box and its object are off, and the stand must end up without a handle.
    AddBox(stand, kTouch).SetEnabled(false);
    stand.SetActive(false);
    // A collider on the root itself is a handle as well, and comes first in the order.
    shelf.AddComponent<BoxCollider2D>();

    const Ref<MoveItem> last = setUp.CreateItem(shelf, Line("77", {"10", std::nullopt}));

    EXPECT_EQ(ItemOf(shelf).StoreInstanID, "77");
    const std::string third = ToText(SurfaceOf(shelf, 2).EngineId());
    const std::string second = ToText(SurfaceOf(shelf, 1).EngineId());
    EXPECT_THAT(ItemOf(shelf).Plat, ElementsAre("10", second, third));
    EXPECT_THAT(SurfaceMarks(shelf), ElementsAre("10", second, third));
    // The picture's box is switched off as well as left without a handle, so it cannot take the
    // pointer from the handles.
    EXPECT_FALSE(onPicture.IsEnabled());
    EXPECT_FALSE(stand.GetComponent<MoveItem>());
    std::vector<std::string> handled;
    for (const Ref<MoveItem>& handle : shelf.GetComponentsInChildren<MoveItem>(Inactive::kInclude)) {
        // A handle directly below the shelf goes by its object's name, and one deeper down counts
        // as a surface. The root is not its own child, so it is first written as "surface" and
        // then corrected.
        handled.push_back(handle->Entity().Parent() == Ref(shelf) ? handle->Entity().Name() : "surface");
        if (&handle->Entity() == &shelf) handled.back() = "root";
    }
    EXPECT_THAT(handled, ElementsAre("root", "drag", "surface", "surface", "surface"));
    EXPECT_EQ(last->Entity().Parent(), shelf.Find("Platform"));
}

TEST_F(ItemSetUpTest, ALoadedItemKeepsItsSurfaceListUnlessItHasAPlatformPart) {
    Object& cup = MakeItem("cup", 1200, {0, 0}, kTouch);
    ItemOf(cup).Plat = {"kept"};
    setUp.CreateItem(cup, Line("3", {"9"}));
    // The cup has no "Platform", so the "9" in its line is not taken over and the old list stays.
    EXPECT_THAT(ItemOf(cup).Plat, ElementsAre("kept"));

    Object& tray = MakeItem("tray", 1201, {0, 0}, kTouch);
    Object& platform = Object::Create("Platform", tray);
    // The tray has a "Platform" with no surfaces on it. Its list is built again from the surfaces
    // that exist, which leaves it empty: "stale" goes, and "9" has no surface to name.
    tray.GetComponent<NamedReferences>()->data.push_back({"Platform", platform});
    ItemOf(tray).Plat = {"stale"};
    setUp.CreateItem(tray, Line("4", {"9"}));
    EXPECT_TRUE(ItemOf(tray).Plat.empty());
}

}  // namespace
}  // namespace rt
