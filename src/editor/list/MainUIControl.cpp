#include "editor/list/MainUIControl.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "framework/assets/NamedReferences.h"
#include "framework/units/UnitsAll.h"

namespace rt {
namespace {

std::int64_t ReadId(const std::string& key) {
    std::int64_t id = 0;
    const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (failure != std::errc() || end != key.data() + key.size()) {
        throw std::runtime_error("a catalogue group has a key that is not an id: " + key);
    }
    return id;
}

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
    if (image) image->sprite = sprite;
    if (fitter && sprite && sprite->PixelSize().y > 0) {
        fitter->aspectRatio = sprite->PixelSize().x / sprite->PixelSize().y;
    }
}

}  // namespace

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
            const std::int64_t id = ReadId(key);
            const Ref<Object> found = templates.Get<Object>(key);
            if (!AllGame.emplace(id, found).second) {
                throw std::runtime_error(fmt::format("the catalogue lists the template {} twice", id));
            }
            showList.push_back(found);
        }
    }
    listview->onRenderItem = {this, &MainUIControl::RenderItem};
    listview->onClickItem = {this, &MainUIControl::ClickItem};
}

void MainUIControl::OnStart() { listview->SetCount(static_cast<int>(AllGame.size())); }

void MainUIControl::RenderItem(int index, Object& cell) {
    const Ref<Object>& shown = showList.at(index);
    ShowInCell(cell, shown ? SpriteOfTemplate(*shown) : nullptr);
}

void MainUIControl::ClickItem(int index) {
    const Ref<Object>& pressed = showList.at(index);
    if (!pressed || !ShowGame) return;
    const Ref<Sprite> sprite = SpriteOfTemplate(*pressed);
    if (const Ref<SpriteRenderer> renderer = ShowGame->GetComponent<SpriteRenderer>()) {
        renderer->sprite = sprite;
    } else {
        ShowInCell(*ShowGame, sprite);
    }
    ShowGame->SetActive(true);  // It may wait hidden for the first press.
    if (caption) {
        const auto id = std::ranges::find_if(AllGame, [&](const auto& entry) { return entry.second == pressed; });
        caption->text = fmt::format("{}  {}", id == AllGame.end() ? 0 : id->first, pressed->Name());
    }
}

}  // namespace rt
