#include <gmock/gmock.h>

#include "editor/items/DragItem.h"
#include "editor/items/EditorItems.h"

namespace rt {
namespace {

/// The palette's carrier on the shell, as the shell sets it up, and a table in the room.
class DragItemTest : public EditorItemsTest {
protected:
    DragItemTest() {
        carrier.onUp = Callback<>(shell, [this] { ++ups; });
        carrier.onDeleteChanged = Callback<>(shell, [this] { ++discards; });
        table.SetParent(Room());
        setUp.CreateItem(table);
    }

    /// A template as the palette holds one, switched off; its touch box stands a little above its foot.
    static EditorSceneItem Entry(std::int64_t assetId) {
        Object& prefab = MakeItem("cup", assetId, {0, 0}, {{-0.3f, 0.3f}, {0.3f, 0.6f}});
        prefab.SetActive(false);
        return {prefab, nullptr};
    }
    /// What the shell does when a palette entry is dragged out.
    Object& Carry(const EditorSceneItem& entry) {
        Object& item = *carrier.SetItem(entry);
        setUp.CreateItem(item);
        return item;
    }
    void Click(Vec2 world, MouseButton button = MouseButton::kLeft) {
        Press(world, button);
        Lift(button);
    }

    DragItem& carrier = shell.AddComponent<DragItem>();
    Object& table = MakeItem("table", 1300, {0, -2}, {{-1.5f, 0}, {1.5f, 1}}, {{{-1.5f, 1}, {1.5f, 1.3f}}});
    int ups = 0, discards = 0;
};

TEST_F(DragItemTest, ACarriedItemFollowsThePointerAndAClickPutsItIntoTheRoomOrOnASurface) {
    const EditorSceneItem cup = Entry(1200);
    Object& first = Carry(cup);
    EXPECT_FALSE(first.Parent()) << "carried at the top of the scene";
    EXPECT_TRUE(first.IsActiveSelf());
    Slide({2, 2.5f});
    EXPECT_TRUE(Near(first.Position(), {2, 2.5f, 0}));
    // The click misses the cup's own handle, so no release of it will settle the cup.
    Click({2, 2});
    EXPECT_TRUE(carrier.isNull());
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(first.Parent(), Ref(Room())) << "or it would be left out of the next save";
    EXPECT_TRUE(Near(first.Position(), {2, 2, 0}));

    // A right press once it is down throws nothing away.
    Click({2, 2}, MouseButton::kRight);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_EQ(discards, 0);

    Object& second = Carry(cup);
    Slide({0.5f, -0.85f});
    Click({0.5f, -0.85f});
    EXPECT_EQ(second.Parent(), Ref(SurfaceOf(table)));
    EXPECT_EQ(ItemOf(second).StoreparentInstanceID, ItemOf(table).StoreInstanID);
    EXPECT_EQ(PictureOf(table).color.g, 1) << "nothing is left red";

    // One without a picture gets no handles, and is still put down in the room.
    EditorSceneItem bare = Entry(1400);
    bare.prefab->Find("sprite")->SetName("picture");
    Object& third = Carry(bare);
    Click({-2, 2});
    EXPECT_EQ(third.Parent(), Ref(Room()));
    EXPECT_EQ(ups, 3);
}

TEST_F(DragItemTest, TheRightButtonOrAClickOnAPanelThrowsTheCarriedItemAway) {
    const EditorSceneItem cup = Entry(1200);
    const Ref<Object> first = Carry(cup);
    Slide({2, 2});
    Click({2, 2}, MouseButton::kRight);
    EXPECT_FALSE(first);
    EXPECT_TRUE(carrier.isNull());
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(discards, 1);

    const Ref<Object> second = Carry(cup);
    AddPanel();
    Click({2, 2});
    EXPECT_FALSE(second);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(discards, 2);
}

}  // namespace
}  // namespace rt
