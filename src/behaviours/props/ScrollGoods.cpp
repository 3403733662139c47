/*
 * Gathers the room's goods into one column and moves that column a place at a time behind a window
 * of shown children. OnStart builds the column sorted by height; the two button handlers then
 * shift minIdx and maxIdx together and slide the column the opposite way. Both handlers share
 * `runing`, which drops presses until the current slide has completed.
 */
#include "behaviours/props/ScrollGoods.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "interaction/touch/MouseEvent.h"

namespace rt {

namespace {

Ref<MouseEvent> AddRelay(Object& shelf, std::string_view button, MouseEvent::Handler onUp) {
    const Ref<Object> found = shelf.Find(button);
    if (!found) return nullptr;
    MouseEvent& relay = found->AddComponent<MouseEvent>();
    relay.onUpEvent = std::move(onUp);
    return relay;
}

}  // namespace

void ScrollGoods::OnCreate() {
    log::Debug("ScrollGoodsAwake");
    const Ref<NamedReferences> parts = GetComponent<NamedReferences>();
    // The column is the first child of the part named "Platform". Without it `content` stays null,
    // and the handlers and OnStart do nothing.
    const Ref<Object> column =
        parts && parts->ContainsKey("Platform") ? parts->GetObject("Platform").As<Object>() : nullptr;
    if (column && column->ChildCount() > 0) content = column->Child(0);
}

void ScrollGoods::OnEnable() {
    mouseUp = AddRelay(Entity(), "up", {this, &ScrollGoods::OnMouseUp});
    mouseBottom = AddRelay(Entity(), "bottom", {this, &ScrollGoods::OnMouseBottom});
    if (!content) return;
    for (int i = 0; i < content->ChildCount(); ++i) ShowChild(i, true);
}

// OnEnable adds new relays each time, so the old ones must go here or one press would be answered
// several times.
void ScrollGoods::OnDisable() {
    if (mouseUp) Destroy(mouseUp);
    if (mouseBottom) Destroy(mouseBottom);
}

void ScrollGoods::OnStart() {
    log::Debug("StartStartStartStart~");
    if (!content) return;
    std::vector<Ref<Item>> goods;
    // The search includes inactive items, so goods that are hidden at the start are found too.
    for (const Ref<Item>& item : GameObjectRoot::RootScene().GetComponentsInChildren<Item>(Inactive::kInclude)) {
        if (item->assetId < kFirstGoods || item->assetId > kLastGoods) continue;
        log::Debug("{}", item->Entity().Position().y);
        goods.push_back(item);
    }
    // Lowest first, with goods at equal height keeping the order in which they were found.
    std::ranges::stable_sort(goods, {}, [](const Ref<Item>& item) { return item->Entity().Position().y; });
    for (int i = 0; i < static_cast<int>(goods.size()); ++i) {
        Object& each = goods[static_cast<std::size_t>(i)]->Entity();
        each.SetParent(content);
        // With the default values the goods stand at -1.71, -0.41, 0.89, 2.19 and so on, and the
        // first three are shown.
        each.SetLocalPosition({0, startY + spacingY * static_cast<float>(i), 0});
        each.SetActive(i < kShown);
    }
}

void ScrollGoods::ShowChild(int index, bool shown) {
    if (content && index >= 0 && index < content->ChildCount()) content->Child(index).SetActive(shown);
}

void ScrollGoods::OnMouseUp(Object&) {
    if (!content) return;
    const int count = content->ChildCount();
    log::Debug("{} {} {} {}", runing, minIdx, maxIdx, count);
    // With five goods the window goes from 0..2 to 1..3 to 2..4 and stops there, as 4 is the last
    // index. With three or fewer it never moves.
    if (runing || maxIdx >= count - 1) return;
    runing = true;
    // The good that leaves is hidden before the slide and the one that enters is shown after it,
    // so two are visible in between.
    ShowChild(minIdx, false);
    ++minIdx, ++maxIdx;
    tween::BlendableLocalMoveBy(content, {0, -spacingY, 0}, kScrollSeconds).OnComplete({Ref(*this), [this] {
                                                                                            ShowChild(maxIdx, true);
                                                                                            runing = false;
                                                                                        }});
}

void ScrollGoods::OnMouseBottom(Object&) {
    // The mirror of OnMouseUp, stopped when the window is back at index 0.
    if (!content || runing || minIdx <= 0) return;
    runing = true;
    ShowChild(maxIdx, false);
    --minIdx, --maxIdx;
    tween::BlendableLocalMoveBy(content, {0, spacingY, 0}, kScrollSeconds).OnComplete({Ref(*this), [this] {
                                                                                           ShowChild(minIdx, true);
                                                                                           runing = false;
                                                                                       }});
}

}  // namespace rt
