/*
 * Fills a grid with the templates of a catalogue and shows the pressed one large. Creation walks
 * the groups' tables, leaves out the groups in `DoneRe`, and puts each template both in `AllGame`
 * by id and in `showList`, whose positions are the indices of the list. The start step then sets
 * the count, and the list calls back with an index to draw a cell or report a press.
 */
#include "editor/list/MainUIControl.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitsAll.h"

namespace rt {
namespace {

const NamedReferences& TableOf(const Object& object) {
    const Ref<NamedReferences> table = object.GetComponent<NamedReferences>();
    if (!table) throw std::runtime_error(object.Name() + " has no table of named references");
    return *table;
}

/// Shows the picture in the cell's fitted image, shaped like the picture.
void ShowInCell(Object& cell, const Ref<Sprite>& sprite) {
    const Ref<AspectFitter> fitter = cell.GetComponentInChildren<AspectFitter>(Inactive::kInclude);
    const Ref<Image> image =
        fitter ? fitter->GetComponent<Image>() : cell.GetComponentInChildren<Image>(Inactive::kInclude);
    if (image) {
        image->sprite = sprite;
        image->SetEnabled(static_cast<bool>(sprite));  // Rather than a blank square.
    }
    // A sprite of zero height would divide by zero, so the fitter then keeps its former ratio.
    if (fitter && sprite && sprite->PixelSize().y > 0) {
        fitter->aspectRatio = sprite->PixelSize().x / sprite->PixelSize().y;
    }
}

}  // namespace

Ref<Sprite> MainUIControl::PictureOf(Object& unitTemplate) {
    if (const Ref<Sprite> still = SpriteOfTemplate(unitTemplate)) return still;
    Ref<Sprite> largest;
    float largestArea = 0;
    for (const Ref<SpriteRenderer>& part : unitTemplate.GetComponentsInChildren<SpriteRenderer>(Inactive::kInclude)) {
        const Ref<Sprite> shown = part->sprite;
        if (!shown) continue;
        const float area = shown->PixelSize().x * shown->PixelSize().y;
        // Strictly greater, so the first of equal parts wins and one without area is never chosen:
        // of 10 x 10, 20 x 8 and 16 x 10 pixels, the 20 x 8 part is returned.
        if (area > largestArea) std::tie(largest, largestArea) = std::tuple(shown, area);
    }
    return largest;
}

void MainUIControl::Fields(FieldVisitor& field) {
    field("DoneRe", DoneRe);
    field("Unit", Unit);
    field("listview", listview);
    field("ShowGame", ShowGame);
    field("caption", caption);
}

void MainUIControl::OnCreate() {
    if (!Unit) throw std::runtime_error("the browser has no catalogue");
    const NamedReferences& groups = TableOf(*Unit);
    for (const std::string& groupName : groups.GetAll()) {
        if (std::ranges::find(DoneRe, groupName) != DoneRe.end()) continue;
        const Ref<Object> group = groups.Get<Object>(groupName);
        if (!group) continue;
        const NamedReferences& templates = TableOf(*group);
        for (const std::string& key : templates.GetAll()) {
            const std::int64_t id = CatalogueId(key);
            const Ref<Object> found = templates.Get<Object>(key);
            // Ids must be unique across the groups, not just within one table. Each new id also
            // adds one entry to `showList`, even for a null template, so the size of `AllGame`
            // serves as the count of the list.
            if (!AllGame.emplace(id, found).second) {
                throw std::runtime_error(fmt::format("the catalogue lists the template {} twice", id));
            }
            showList.push_back(found);
        }
    }
    if (const Ref<RectTransform> preview = ShowGame ? ShowGame->GetComponent<RectTransform>() : nullptr) {
        previewSize_ = preview->Size();
    }
    listview->onRenderItem = {this, &MainUIControl::RenderItem};
    listview->onClickItem = {this, &MainUIControl::ClickItem};
}

void MainUIControl::OnStart() { listview->SetCount(static_cast<int>(AllGame.size())); }

void MainUIControl::RenderItem(int index, Object& cell) {
    const Ref<Object>& shown = showList.at(index);
    // Cells are reused, so a null template must still clear the picture of the entry before it.
    ShowInCell(cell, shown ? PictureOf(*shown) : nullptr);
}

void MainUIControl::ClickItem(int index) {
    const Ref<Object>& pressed = showList.at(index);
    if (!pressed || !ShowGame) return;
    const Ref<Sprite> sprite = PictureOf(*pressed);
    if (const Ref<SpriteRenderer> renderer = ShowGame->GetComponent<SpriteRenderer>()) {
        renderer->sprite = sprite;
    } else {
        ShowInCell(*ShowGame, sprite);
        FitPreview(sprite);
    }
    ShowGame->SetActive(true);  // It may wait hidden for the first press.
    if (caption) {
        // `showList` keeps no ids, hence the search by template; one listed under two ids shows
        // the lower, as the map is sorted.
        const auto id = std::ranges::find_if(AllGame, [&](const auto& entry) { return entry.second == pressed; });
        caption->text = fmt::format("{}  {}", id == AllGame.end() ? 0 : id->first, pressed->Name());
    }
}

void MainUIControl::FitPreview(const Ref<Sprite>& sprite) {
    const Ref<RectTransform> preview = ShowGame->GetComponent<RectTransform>();
    if (!preview || !sprite) return;
    const float longest = std::max(sprite->PixelSize().x, sprite->PixelSize().y) * kLargestScale;
    const float room = std::max(previewSize_.x, previewSize_.y);
    // For a 40 x 20 sprite in a 300 x 200 frame, `longest` is 120 and `room` 300, so the frame
    // becomes 120 x 80. Scaling the size kept at creation, not the present one, stops repeated
    // presses from shrinking it further.
    preview->SetSize(previewSize_ * (room > 0 ? std::min(1.0f, longest / room) : 1.0f));
}

}  // namespace rt
