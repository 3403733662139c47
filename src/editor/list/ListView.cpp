/*
 * Shows a long row or grid of entries with a small pool of cells that are reused as the content
 * scrolls. Setting up measures the view and the template and makes the pool; `SetCount` then gives
 * each entry a rectangle and sizes the content to hold them. In each late update the content
 * glides on if it has a target, and cells whose entries went out of sight are handed to entries
 * that came into it. A cell's index names the entry it shows, -1 marking a free cell, and pointer
 * presses are traced back to an entry through it.
 */
#include "editor/list/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"

namespace rt {
namespace {

/// Once the content is this close to its target (squared canvas pixels), it is there.
constexpr float kArrivedSquared = 0.05f;

Vec2 Middle(Vec2 a, Vec2 b) { return (a + b) / 2.0f; }

/// Touching edges do not count: a cell that merely borders the view is out of sight.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void RecyclingList::Fields(FieldVisitor& field) {
    field("itemTemplate", itemTemplate);
    field("isHorizontal", isHorizontal);
    field("layoutValue", layoutValue);
    field("spacing", spacing);
}

void RecyclingList::OnCreate() { Initialize(); }

void RecyclingList::Initialize() {
    m_ScrollRect = GetComponent<ScrollView>();
    if (!m_ScrollRect) throw std::runtime_error("a list needs a scroll view on its object");
    if (!itemTemplate) throw std::runtime_error("a list needs an item template");
    const Ref<RectTransform> view = GetComponent<RectTransform>();
    m_ViewRect = {Vec2(0), view ? view->Size() : Placement::Of(Entity()).rect.Size()};
    m_ContentRect = m_ScrollRect->content;
    if (!m_ContentRect) throw std::runtime_error("a list's scroll view needs its content");

    const RectTransform& cell = *itemTemplate->GetComponent<RectTransform>();
    m_ContentAnchor = Middle(m_ContentRect->anchorMin, m_ContentRect->anchorMax);
    // The step from entry to entry, gap included: a cell of 100 by 40 with a spacing of 10 by 10
    // takes 110 by 50.
    m_CellSize = cell.Size() + spacing;
    m_ItemAnchor = Middle(cell.anchorMin, cell.anchorMax);
    m_CellPivotOffset = m_CellSize * (cell.pivot - Vec2(0, 1));
    m_ContentAnchorOffset = {m_ContentAnchor.x * ViewSize().x, (1 - m_ContentAnchor.y) * ViewSize().y};
    // Takes the gap's share out of `m_CellPivotOffset` again, which was reckoned from the whole
    // step: for width 100, gap 10 and pivot 0.5, 55 - 5 gives 50, the middle of the bare cell.
    m_SpacingPivot = {-spacing.x * cell.pivot.x, spacing.y * (1 - cell.pivot.y)};
    // At a rate of 0 `Glide` would never move the content; at 1 it arrives in one step.
    if (m_ScrollRect->decelerationRate == 0) m_ScrollRect->decelerationRate = 1;
    // Runs before the flag is set; otherwise `UpdateLayout` would see an unchanged direction and
    // return without making cells.
    UpdateLayout(isHorizontal);
    m_isInitialize = true;
}

void RecyclingList::UpdateLayout(bool horizontal) {
    if (m_isInitialize && horizontal == isHorizontal) return;
    m_Asix = horizontal ? 0 : 1;
    layoutValue = std::max(layoutValue, 1);
    // One more than fits, for entries cut at both ends: a view 250 long over steps of 100 can show
    // parts of four, ceil(2.5) + 1.
    const int across = static_cast<int>(std::ceil(ViewSize().x / m_CellSize.x)) + 1;
    const int down = static_cast<int>(std::ceil(ViewSize().y / m_CellSize.y)) + 1;
    const int columns = horizontal ? across : std::min(across, layoutValue);
    const int rows = horizontal ? std::min(down, layoutValue) : down;
    m_RenderCount = columns * rows;

    while (static_cast<int>(items.size()) < m_RenderCount) {
        Object& made = Instantiate(*itemTemplate, itemTemplate->Parent());
        made.SetActive(false);
        items.push_back({made.GetComponent<RectTransform>(), -1});
    }
    // A new direction moves the entries, so no cell keeps its own; the next `Recycle` fills them
    // again.
    for (RenderRect& cell : items) cell.index = -1;
    itemRects.clear();
    isHorizontal = horizontal;
    SetCount(m_Count);
}

Vec2 RecyclingList::ContentSize() const { return m_ContentRect->Size(); }

void RecyclingList::SetCount(int count) {
    count = std::max(count, 0);
    m_Count = count;
    // A list whose object has not been shown yet lays its entries out when it is first set up.
    if (!m_ContentRect) return;
    const int lv = std::max(layoutValue, 1);
    if (static_cast<int>(itemRects.size()) > count) itemRects.resize(count);
    for (int i = static_cast<int>(itemRects.size()); i < count; ++i) {
        // With a `layoutValue` of 3, entry 5 of a vertical list falls in column 2, row 1; a
        // horizontal list swaps the two.
        const int column = m_Asix == 1 ? i % lv : i / lv;
        const int row = m_Asix == 1 ? i / lv : i % lv;
        // `RenderItem` takes this as the cell's top left corner, although the rectangle reaches
        // one step up from it; `Recycle` raises the view by the same step to match.
        const Vec2 corner(column * m_CellSize.x, -row * m_CellSize.y);
        itemRects.push_back({corner, corner + m_CellSize});
    }
    // Rounded up, so that a part-filled line counts: 7 entries at 3 a line take 3 lines.
    const int lines = (count + lv - 1) / lv;
    const Vec2 cells = m_Asix == 0 ? Vec2(lines, lv) : Vec2(lv, lines);
    m_ContentRect->SetSize(cells * m_CellSize - spacing);
    const Vec2 content = ContentSize();
    m_CellAnchorOffset = {-m_ItemAnchor.x * content.x, content.y * (1 - m_ItemAnchor.y)};
    m_ContentPivotOffset = {content.x * m_ContentRect->pivot.x, -content.y * (1 - m_ContentRect->pivot.y)};
    RefreshList();
}

void RecyclingList::SetSelectIndex(int index) {
    if (index < 0 || index >= m_Count || index == m_SelectIndex) return;
    m_SelectIndex = index;
    onSelectIndexChanged(index);
    RefreshList();
}

void RecyclingList::RefreshList() {
    for (RenderRect& cell : items) {
        // Cells whose entry no longer exists are left for `Recycle` to hide.
        if (cell.index != -1 && cell.index < m_Count) RenderItem(cell, cell.index);
    }
}

void RecyclingList::RenderItem(RenderRect& cell, int index) {
    cell.transform->anchoredPosition = itemRects[index].min + m_CellPivotOffset + m_CellAnchorOffset + m_SpacingPivot;
    onRenderItem(index, cell.transform->Entity());
}

void RecyclingList::MoveToIndex(int index) {
    if (index < 0 || index >= m_Count) return;
    const Vec2 entry = itemRects[index].min;
    const Vec2 content = ContentSize(), view = ViewSize();
    Vec2 target(-m_ContentAnchorOffset.x - entry.x + m_ContentPivotOffset.x,
                m_ContentAnchorOffset.y - entry.y + m_ContentPivotOffset.y);
    // Keeps the view from running past the content's end: with 1000 of content, a view of 250 and
    // top anchors and pivot, an entry at 900 is scrolled to 750 only.
    target.x = std::max(target.x, view.x - content.x - m_ContentAnchorOffset.x + m_ContentPivotOffset.x);
    target.y = std::min(target.y, content.y - view.y + m_ContentAnchorOffset.y + m_ContentPivotOffset.y);
    if (content.x < view.x) target.x = 0;
    if (content.y < view.y) target.y = 0;
    m_TargetPos = target;
    m_ScrollRect->StopMovement();
    if (m_ScrollRect->inertia) {
        m_IsMoveToTarget = true;
    } else {
        m_ContentRect->anchoredPosition = target;
    }
}

void RecyclingList::OnLateUpdate() {
    // Before `Recycle`, so that the cells are chosen for where the content is in this frame.
    if (m_IsMoveToTarget) Glide();
    Recycle();
}

void RecyclingList::Glide() {
    Vec2& at = m_ContentRect->anchoredPosition;
    at += (m_TargetPos - at) * std::clamp(m_ScrollRect->decelerationRate, 0.0f, 1.0f);
    const Vec2 left = m_TargetPos - at;
    if (glm::dot(left, left) < kArrivedSquared) {
        at = m_TargetPos;
        m_IsMoveToTarget = false;
    }
}

void RecyclingList::Recycle() {
    const Vec2 at = m_ContentRect->anchoredPosition, view = ViewSize();
    const Vec2 corner(m_ContentPivotOffset.x - at.x - m_ContentAnchorOffset.x,
                      m_ContentAnchorOffset.y + m_CellSize.y + m_ContentPivotOffset.y - view.y - at.y);
    m_ViewRect = {corner, corner + view};
    for (int i = 0; i < static_cast<int>(itemRects.size()); ++i) {
        if (Overlap(itemRects[i], m_ViewRect)) indexs.push_back(i);
    }
    for (RenderRect& cell : items) {
        const auto kept = std::ranges::find(indexs, cell.index);
        // The test for -1 is needed because entries already matched are marked -1 in `indexs`, and
        // a free cell would be found among them.
        if (cell.index != -1 && kept != indexs.end()) {
            *kept = -1;  // Shown already.
            continue;
        }
        cell.index = -1;
        cell.transform->Entity().SetActive(false);
    }
    auto free = items.begin();
    for (const int index : indexs) {
        if (index == -1) continue;
        free = std::find_if(free, items.end(), [](const RenderRect& cell) { return cell.index == -1; });
        if (free == items.end()) break;
        // Filled before it is shown, and given its index last, which makes the next search pass
        // over it.
        RenderItem(*free, index);
        free->transform->Entity().SetActive(true);
        free->index = index;
    }
    indexs.clear();
}

void RecyclingList::OnPointerDown(const PointerEvent& event) {
    dragIndex = -1;  // Also for a press on the view itself or the gaps between cells.
    // The press may land on a part inside a cell, so the search climbs until it meets a cell or
    // the list itself.
    for (Ref<Object> object = event.over; object && object != Ref(&Entity()); object = object->Parent()) {
        const auto cell = std::ranges::find_if(
            items, [&](const RenderRect& item) { return &item.transform->Entity() == object.Get(); });
        if (cell == items.end()) continue;
        // The entry is remembered, not the cell, so a drag keeps reporting the same one even when
        // its cell is reused meanwhile.
        dragIndex = cell->index;
        onClickItem(dragIndex);
        return;
    }
}

void RecyclingList::OnBeginDrag(const PointerEvent&) {
    // The user's drag takes over from a glide, which would otherwise go on pulling the content to
    // its target.
    m_IsMoveToTarget = false;
    if (dragIndex != -1) BeginDragItem(dragIndex);
}

void RecyclingList::OnDrag(const PointerEvent&) {
    if (dragIndex != -1) DragItem(dragIndex);
}

void RecyclingList::OnEndDrag(const PointerEvent&) {
    if (dragIndex != -1) EndDragItem(dragIndex);
}

}  // namespace rt
