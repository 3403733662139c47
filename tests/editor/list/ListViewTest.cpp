/*
 * Checks a scrolling list that shows many entries on a small set of reused cell objects. MakeList
 * builds a view, its content and a cell template under one canvas, and the list's callbacks write
 * what they hear into two shared vectors, which tests clear before counting. Positions are checked
 * against rectangles worked out on the screen, while touches go in through the input feed with a
 * frame run after each. The tests cover layout, changing counts, reuse of cells, moving to an
 * entry, gliding, dragging and selection.
 */
#include <algorithm>
#include <set>

#include "../../engine/ui/Elements.h"
#include "editor/list/ListView.h"
#include "engine/input/Feed.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace rt {
namespace {

namespace feed = input::feed;

// Cells of 100 x 50 with gaps of 10, in a view of 330 x 170: three columns and a bit, under three rows.
constexpr Bounds kView{{100, 100}, {430, 270}};
// A run of n cells measures n * kStep - kGap, since no gap follows the last one: three by three
// take 320 by 170.
constexpr Vec2 kCell{100, 50}, kGap{10, 10}, kStep = kCell + kGap;

class ListViewTest : public EngineTest {
protected:
    // Builds a list of the asked type and returns it after one frame, with its first cells
    // rendered. The layout value counts columns in a downward list and rows in a sideways one.
    template <class List = ListView>
    List& MakeList(bool horizontal, int layoutValue, int count, Vec2 cellPivot = {0, 1},
                   bool countWhileHidden = false) {
        Object& view = AddPanel(canvas, kView, Color{1, 1, 1, 0});
        // The view stays inactive until the list has its template, layout and callbacks, so it is
        // never active half set up.
        view.SetActive(false);
        auto& scroll = view.AddComponent<ScrollView>();
        scroll.horizontal = horizontal;
        scroll.vertical = !horizontal;
        scroll.inertia = false;
        Object& content = AddElement(view, {{0, 0}, {10, 10}});
        auto& contentPlace = *content.GetComponent<RectTransform>();
        // With anchors and pivot at the top left, an offset of zero shows the start of the
        // content. Scrolling down raises y, and scrolling sideways lowers x below zero.
        contentPlace.anchorMin = contentPlace.anchorMax = contentPlace.pivot = {0, 1};
        contentPlace.anchoredPosition = Vec2(0);
        scroll.content = contentPlace;

        Object& cell = AddPanel(content, {{0, 0}, kCell});
        auto& cellPlace = *cell.GetComponent<RectTransform>();
        cellPlace.anchorMin = cellPlace.anchorMax = {0, 1};
        cellPlace.pivot = cellPivot;
        AddPanel(cell, {{10, 10}, {40, 40}});  // A picture in the cell: a press on it is a press on the cell.
        cell.SetActive(false);

        auto& list = view.AddComponent<List>();
        list.itemTemplate = cell;
        list.isHorizontal = horizontal;
        list.layoutValue = layoutValue;
        list.spacing = kGap;
        list.onRenderItem = {canvas, [this](int index, Object&) { rendered.push_back(index); }};
        list.onClickItem = {canvas, [this](int index) { heard.push_back("click " + std::to_string(index)); }};
        // With this flag the list gets its count while inactive, and then the same count again
        // once active.
        if (countWhileHidden) list.SetCount(count);
        view.SetActive(true);
        list.SetCount(count);
        RunFrames();
        return list;
    }

    static ScrollView& Scroll(const RecyclingList& list) { return *list.GetComponent<ScrollView>(); }
    // Returns a reference, so tests use it both to read the scroll offset and to set it without a
    // touch.
    static Vec2& ContentAt(RecyclingList& list) { return Scroll(list).content->anchoredPosition; }

    /// The cell object that shows the entry, if one does.
    static Ref<Object> CellOf(const RecyclingList& list, int index) {
        for (const RenderRect& cell : list.Cells()) {
            // Matching the index is not enough: the cell object must be active as well to count as
            // showing its entry.
            if (cell.index == index && cell.transform->Entity().IsActiveSelf()) return &cell.transform->Entity();
        }
        return nullptr;
    }

    /// The entries whose rectangles show in the view, worked out from the screen.
    std::set<int> EntriesInView(const RecyclingList& list) const {
        const Bounds view = Placement::Of(list.Entity()).ScreenBounds();
        const Bounds content = Placement::Of(Scroll(list).content->Entity()).ScreenBounds();
        std::set<int> shown;
        const std::vector<Bounds>& rects = list.EntryRects();
        for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
            // Entry rectangles run from the content's top left, y up, with the first row's bottom at 0.
            const Vec2 topLeft(content.min.x, content.max.y - kStep.y);
            const Bounds onScreen{topLeft + rects[i].min, topLeft + rects[i].max};
            // The comparisons are strict, so an entry that only touches the border does not count.
            // A fourth column starts at 100 + 3 * 110 = 430, exactly the view's right edge, and is
            // left out.
            if (onScreen.min.x < view.max.x && view.min.x < onScreen.max.x && onScreen.min.y < view.max.y &&
                view.min.y < onScreen.max.y) {
                shown.insert(i);
            }
        }
        return shown;
    }

    // Counts the whole scene tree, so an object created anywhere during scrolling would change the
    // number.
    static int ObjectCount() { return static_cast<int>(Scene::Current().Root().Subtree().size()); }

    // Press, Slide and Lift each run a frame, so that one touch event is handled before the next
    // is fed.
    void Press(Vec2 point) {
        feed::FingerDown(0, point);
        RunFrames();
    }
    void Slide(Vec2 point) {
        feed::FingerMove(0, point);
        RunFrames();
    }
    void Lift() {
        feed::FingerUp(0);
        RunFrames();
    }

    Object& canvas = AddCanvas();
    std::vector<int> rendered;
    std::vector<std::string> heard;
};

TEST_F(ListViewTest, LaysEntriesOutInRowsOrColumnsAndPlacesTheirCells) {
    // Downward lists fill row by row: entry 9 in four columns lands in column 9 % 4 = 1, row 9 / 4
    // = 2. Sideways lists fill column by column: entry 6 in three rows lands in column 2, row 0.
    struct Case {
        const char* what;
        bool horizontal;
        int layoutValue, count;
        Vec2 cellPivot;
        Vec2 contentCells;  ///< Across and down.
        int entry, column, row;
        // One line more than the view holds, whatever the count: four columns need 4 * (3 + 1) =
        // 16 objects even for ten entries.
        int cellObjects;
        size_t inView;  ///< Three columns and three rows show.
    };
    const Case cases[] = {
        {"a downward list of four columns", false, 4, 10, {0, 1}, {4, 3}, 9, 1, 2, 16, 8},
        {"a sideways list of three rows", true, 3, 7, {0, 1}, {3, 3}, 6, 2, 0, 12, 7},
        {"no columns at all count as one", false, 0, 3, {0, 1}, {1, 3}, 2, 0, 2, 4, 3},
        {"a cell turning about its middle", false, 3, 9, {0.5f, 0.5f}, {3, 3}, 4, 1, 1, 12, 9},
        {"a cell hanging from its bottom right", true, 2, 5, {1, 0}, {3, 2}, 3, 1, 1, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecyclingList& list = MakeList(c.horizontal, c.layoutValue, c.count, c.cellPivot);
        EXPECT_EQ(static_cast<int>(list.Cells().size()), c.cellObjects);
        EXPECT_TRUE(Near(Scroll(list).content->Size(), c.contentCells * kStep - kGap));

        const Ref<Object> cell = CellOf(list, c.entry);
        ASSERT_TRUE(cell);
        const Bounds shown = Placement::Of(*cell).ScreenBounds();
        // For entry 9 of the first case this is 100 + 110 = 210 across and 270 - 120 = 150 up.
        // Comparing corners on the screen gives the same expectation for every cell pivot.
        const Vec2 topLeft(kView.min.x + c.column * kStep.x, kView.max.y - c.row * kStep.y);
        EXPECT_TRUE(Near(Vec2(shown.min.x, shown.max.y), topLeft)) << "entry " << c.entry;
        EXPECT_TRUE(Near(shown.Size(), kCell));
        EXPECT_EQ(EntriesInView(list).size(), c.inView);
        // Each case uses the same place on the canvas, so the old list has to go before the next
        // is built.
        Destroy(list.Entity());
        RunFrames();
    }
}

TEST_F(ListViewTest, FewerEntriesFreeTheirCellsAndMoreBringThemBack) {
    RecyclingList& list = MakeList(false, 3, 10);
    list.SetCount(4);
    // Checked before a frame runs: the rectangles follow the count at once, while the cells are
    // looked at only after the frame.
    EXPECT_EQ(list.EntryRects().size(), 4u);
    RunFrames();
    // A freed cell carries index -1 and is inactive, so it passes the first check and is told
    // apart by the second.
    for (const RenderRect& cell : list.Cells()) {
        EXPECT_LT(cell.index, 4);
        EXPECT_EQ(cell.transform->Entity().IsActiveSelf(), cell.index != -1);
    }
    // Four entries in three columns need two rows, which makes 320 by 110.
    EXPECT_TRUE(Near(Scroll(list).content->Size(), Vec2(3, 2) * kStep - kGap));

    list.SetCount(7);
    RunFrames();
    EXPECT_TRUE(CellOf(list, 6));
    EXPECT_EQ(EntriesInView(list), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ListViewTest, ACountGivenBeforeTheListIsShownIsLaidOutWhenItIs) {
    RecyclingList& list = MakeList(false, 3, 7, {0, 1}, true);
    EXPECT_EQ(list.Count(), 7);
    EXPECT_EQ(list.EntryRects().size(), 7u);
    EXPECT_EQ(EntriesInView(list), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(CellOf(list, 6));
}

TEST_F(ListViewTest, TenThousandEntriesScrollEndToEndOnTheFirstCellsMade) {
    RecyclingList& list = MakeList(false, 3, 10000);
    const int objects = ObjectCount();
    const int cells = static_cast<int>(list.Cells().size());
    EXPECT_EQ(cells, 4 * 3) << "three columns of the view's rows and one more";
    // Drops the nine renders made while the list was built, so the later total covers the
    // scrolling alone.
    rendered.clear();

    // 10000 entries in three columns make 3334 rows, 3334 * 60 - 10 = 200030 high. Less the view's
    // 170, the furthest offset is 199860.
    const float end = Scroll(list).content->Size().y - (kView.max.y - kView.min.y);
    int frames = 0;
    // Each step is 54, less than a row, so no row is jumped over. The loop runs one row past the
    // end and the offset is clamped, so the last position is reached even when the steps do not
    // meet it exactly.
    for (float y = 0; y < end + kStep.y; y += 0.9f * kStep.y, ++frames) {
        ContentAt(list).y = std::min(y, end);
        RunFrames();
        const std::set<int> inView = EntriesInView(list);
        ASSERT_FALSE(inView.empty());
        for (const int index : inView) ASSERT_TRUE(CellOf(list, index)) << "entry " << index << " at " << y;
    }
    EXPECT_TRUE(CellOf(list, 9999));
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(static_cast<int>(list.Cells().size()), cells);
    // Each entry is rendered once as it comes into view, and none again while it stays there.
    EXPECT_EQ(std::set<int>(rendered.begin(), rendered.end()).size(), rendered.size());
    EXPECT_EQ(rendered.size(), 10000u - 9u) << "all but the first three rows, rendered before";
    EXPECT_GT(frames, 1000);
}

TEST_F(ListViewTest, MoveToIndexBringsAnEntryIntoViewWithinTheContentsEnds) {
    RecyclingList& down = MakeList(false, 3, 30);  // Ten rows, 590 high, in a view 170 high.
    down.MoveToIndex(12);
    // Entry 12 stands in row 12 / 3 = 4, so the content moves up by 240, which is still below the
    // limit of 420.
    EXPECT_TRUE(Near(ContentAt(down), {0, 4 * kStep.y}));
    down.MoveToIndex(29);
    EXPECT_TRUE(Near(ContentAt(down), {0, 590 - 170})) << "the last row stands at the bottom of the view";
    // Indices outside the list must leave the offset alone. Starting from 420 instead of 0 means
    // that a jump back to the top would show as well.
    for (const int outside : {-1, 30, 1000}) {
        down.MoveToIndex(outside);
        EXPECT_TRUE(Near(ContentAt(down), {0, 590 - 170}));
    }
    RunFrames();
    EXPECT_TRUE(CellOf(down, 29));

    RecyclingList& sideways = MakeList(true, 2, 20);  // Ten columns, 1090 wide, in a view 330 wide.
    sideways.MoveToIndex(9);
    // Entry 9 in two rows stands in column 4, giving -440. Entry 19 in column 9 would give -990,
    // but the content ends at 330 - 1090 = -760.
    EXPECT_TRUE(Near(ContentAt(sideways), {-4 * kStep.x, 0}));
    sideways.MoveToIndex(19);
    EXPECT_TRUE(Near(ContentAt(sideways), {330 - 1090, 0}));

    // Five entries make two rows, 110 high, so the room left to scroll would be 110 - 170 = -60.
    // The offset must stay at 0 and not go negative.
    RecyclingList& shortList = MakeList(false, 3, 5);
    shortList.MoveToIndex(4);
    EXPECT_TRUE(Near(ContentAt(shortList), {0, 0})) << "a list lower than its view stays at its top";
}

TEST_F(ListViewTest, WithInertiaTheListGlidesToTheEntryUntilADragStopsIt) {
    RecyclingList& list = MakeList(false, 3, 300);
    Scroll(list).inertia = true;
    Scroll(list).decelerationRate = 0.3f;
    list.MoveToIndex(30);
    RunFrames();
    EXPECT_TRUE(list.IsGliding());
    // Entry 30 is in row 10, 600 down, and the first frame covers 0.3 of that way: 180.
    EXPECT_NEAR(ContentAt(list).y, 0.3f * 10 * kStep.y, 0.01f);
    RunUntil([&] { return !list.IsGliding(); }, 100);
    EXPECT_TRUE(Near(ContentAt(list), {0, 10 * kStep.y}));
    EXPECT_TRUE(CellOf(list, 30));

    // Row 50 lies 3000 down, far enough that two frames leave the glide under way when the finger
    // lands.
    list.MoveToIndex(150);
    RunFrames(2);
    const Vec2 mid = Placement::Of(list.Entity()).ScreenBounds().Center();
    Press(mid);
    Slide(mid + Vec2(0, 12));
    EXPECT_FALSE(list.IsGliding());
    RunFrames(30);  // Held still, so that the drag leaves no fling.
    Lift();
    const float stopped = ContentAt(list).y;
    RunFrames(30);
    // Being short of 2400 shows that the drag cut the glide off before its goal at 3000. The
    // thirty frames above give a resumed glide time to show itself.
    EXPECT_LT(stopped, 40 * kStep.y);
    EXPECT_NEAR(ContentAt(list).y, stopped, 20) << "the glide does not take up again";
}

TEST_F(ListViewTest, APressNamesTheEntryUnderItAndItsDragReportsThatEntry) {
    ListView& list = MakeList(false, 3, 10);
    list.onBeginDragItem = {canvas, [this](int index) { heard.push_back("begin " + std::to_string(index)); }};
    list.onDragItem = {canvas, [this](int index) { heard.push_back("drag " + std::to_string(index)); }};
    list.onEndDragItem = {canvas, [this](int index) { heard.push_back("end " + std::to_string(index)); }};

    // On the picture inside the cell of entry 4, the second of the second row.
    const Vec2 onFour = Placement::Of(CellOf(list, 4)->Child(0)).ScreenBounds().Center();
    Press(onFour);
    EXPECT_EQ(list.dragIndex, 4);
    Slide(onFour + Vec2(0, 40));
    Slide(onFour + Vec2(0, 60));
    Lift();
    // The click is heard once and before the drag begins. The first slide gives both the begin and
    // a drag, the second only a drag.
    EXPECT_EQ(heard, (std::vector<std::string>{"click 4", "begin 4", "drag 4", "drag 4", "end 4"}));
    EXPECT_GT(ContentAt(list).y, 0) << "the scroll view heard the same drag";

    heard.clear();
    // The drag has scrolled the content, and the points taken from the screen hold only at offset
    // zero.
    ContentAt(list) = Vec2(0);
    RunFrames();
    struct Miss {
        const char* what;
        Vec2 point;
    };
    const Bounds first = Placement::Of(*CellOf(list, 0)).ScreenBounds();
    // The last point is at x 425: the third column ends at 100 + 2 * 110 + 100 = 420, so it falls
    // beside the cell yet inside the view.
    const Miss misses[] = {
        {"the gap between two cells", {first.max.x + kGap.x / 2, first.Center().y}},
        {"the gap between two rows", {first.Center().x, first.min.y - kGap.y / 2}},
        {"the view's own edge, beside the last column", {kView.max.x - 5, first.Center().y}},
    };
    for (const Miss& miss : misses) {
        SCOPED_TRACE(miss.what);
        // A press on entry 4 first sets dragIndex to 4, so the -1 below must come from the miss
        // itself and not from an earlier state.
        Press(onFour);
        Lift();
        ASSERT_EQ(list.dragIndex, 4);
        heard.clear();
        Press(miss.point);
        EXPECT_EQ(list.dragIndex, -1) << "a press on no cell names no entry";
        Slide(miss.point + Vec2(0, 40));
        Lift();
        EXPECT_TRUE(heard.empty()) << testing::PrintToString(heard);
        ContentAt(list) = Vec2(0);
        RunFrames();
    }
}

TEST_F(ListViewTest, ChoosingAnEntryTellsAndRendersTheShownCellsAgain) {
    GameListView& list = MakeList<GameListView>(false, 3, 20);
    std::vector<int> chosen;
    list.onSelectIndexChanged = {canvas, [&](int index) { chosen.push_back(index); }};
    // Clears the renders from building the list, so that the nine counted below come from the
    // selection alone.
    rendered.clear();
    list.SetSelectIndex(5);
    EXPECT_EQ(list.SelectIndex(), 5);
    EXPECT_EQ(rendered.size(), 9u) << "the three rows in view";
    // The entry already chosen, a negative index and one equal to the count are all ignored: no
    // callback, no render and no change of selection.
    for (const int ignored : {5, -1, 20}) list.SetSelectIndex(ignored);
    EXPECT_EQ(chosen, (std::vector<int>{5}));
    EXPECT_EQ(list.SelectIndex(), 5);
    EXPECT_EQ(rendered.size(), 9u);
}

}  // namespace
}  // namespace rt
