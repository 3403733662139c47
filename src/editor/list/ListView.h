#pragma once

#include <vector>

#include "editor/list/RenderRect.h"
#include "engine/core/Event.h"
#include "engine/ui/Pointer.h"

namespace rt {

class ScrollView;

/// A grid of any number of entries on the object of a scroll view. It keeps only the cell objects that cover the
/// view, plus a row and a column, and hands them to the entries that scroll into sight.
class RecyclingList : public Component, public PressHandler, public DragHandler {
public:
    Ref<Object> itemTemplate;  ///< A cell under the content: its size, anchors and pivot place every cell.
    bool isHorizontal = true;  ///< Entries run in columns and the list scrolls sideways; else in rows, downwards.
    int layoutValue = 1;       ///< Rows of a sideways list, columns of a downward one.
    Vec2 spacing{0};           ///< The gap between cells.

    /// Fill the cell for the entry.
    Callback<int, Object&> onRenderItem;
    /// The entry under a press.
    Callback<int> onClickItem;
    Callback<int> onSelectIndexChanged;

    int dragIndex = -1;  ///< The entry under the last press; -1 when that press was on no cell.

    int Count() const { return m_Count; }
    /// Lays out `count` entries, keeping the rectangles of those that stay.
    void SetCount(int count);
    int SelectIndex() const { return m_SelectIndex; }
    void SetSelectIndex(int index);
    /// Glides, or jumps without inertia, until the entry is in view. Ignores an entry that is not there.
    void MoveToIndex(int index);
    void UpdateLayout(bool horizontal);
    /// Renders again each cell that shows an entry.
    void RefreshList();

    const std::vector<RenderRect>& Cells() const { return items; }
    /// The rectangle of each entry, with y up from the bottom of the first row.
    const std::vector<Bounds>& EntryRects() const { return itemRects; }
    Vec2 CellSize() const { return m_CellSize; }
    Vec2 TargetPosition() const { return m_TargetPos; }
    bool IsGliding() const { return m_IsMoveToTarget; }

    void Fields(FieldVisitor& field) override;

protected:
    /// The drag hooks of a list that reports drags; the press has set `dragIndex`, which is not -1 here.
    virtual void BeginDragItem(int) {}
    virtual void DragItem(int) {}
    virtual void EndDragItem(int) {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    void Initialize();
    void RenderItem(RenderRect& cell, int index);
    /// Gives the cells to the entries in view, and frees the rest.
    void Recycle();
    void Glide();
    Vec2 ViewSize() const { return m_ViewRect.Size(); }
    Vec2 ContentSize() const;

    bool m_isInitialize = false, m_IsMoveToTarget = false;
    int m_Asix = 0;  ///< 0 sideways, 1 downwards.
    int m_Count = 0, m_RenderCount = 0, m_SelectIndex = -1;
    Vec2 m_CellSize{0}, m_SpacingPivot{0}, m_CellPivotOffset{0}, m_CellAnchorOffset{0}, m_ContentAnchorOffset{0},
        m_ContentPivotOffset{0}, m_ContentAnchor{0}, m_ItemAnchor{0}, m_TargetPos{0};
    Bounds m_ViewRect;  ///< What the view shows, in the frame of the entry rectangles.
    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_ContentRect;
    std::vector<Bounds> itemRects;
    std::vector<RenderRect> items;
    std::vector<int> indexs;  ///< Scratch: the entries in view.
};

/// The palette's list: presses report their entry, and so do drags that begin on one.
class ListView final : public RecyclingList {
public:
    Callback<int> onBeginDragItem, onDragItem, onEndDragItem;

private:
    void BeginDragItem(int index) override { onBeginDragItem(index); }
    void DragItem(int index) override { onDragItem(index); }
    void EndDragItem(int index) override { onEndDragItem(index); }
};

/// A list whose drags only scroll it.
class GameListView final : public RecyclingList {};

}  // namespace rt
