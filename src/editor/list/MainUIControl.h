#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "editor/list/ListView.h"
#include "engine/render/Sprite.h"

namespace rt {

class Text;

/// The item-picture browser: every template of the catalogue's groups in a grid, and the pressed one large.
class MainUIControl final : public Component {
public:
    std::vector<std::string> DoneRe{"player", "common", "monster", "background", "Main", "Hair"};  ///< Groups left out.
    Ref<Object> Unit;  ///< Its table maps group names to groups, whose tables map decimal ids to templates.
    Ref<GameListView> listview;
    Ref<Object> ShowGame;  ///< The large picture: a `SpriteRenderer`, or else the fitted `Image` below it.
    Ref<Text> caption;     ///< Optional: the id and name of the template shown large.

    std::map<std::int64_t, Ref<Object>> AllGame;
    std::vector<Ref<Object>> showList;  ///< In the order of the groups and their tables.

    /// What a cell shows of a template: its still picture, or for one put together from parts, its largest part.
    static Ref<Sprite> PictureOf(Object& unitTemplate);

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override;
    void OnStart() override;

    /// Pictures are packed at twice their size; a small icon blown up beyond three times it turns blurred.
    static constexpr float kLargestScale = 3;

    void RenderItem(int index, Object& cell);
    void ClickItem(int index);
    /// Shrinks the large picture's frame for a small picture, so that it is not blown up into a blur.
    void FitPreview(const Ref<Sprite>& sprite);

    Vec2 previewSize_{0};  ///< The frame of the large picture, as the scene made it.
};

}  // namespace rt
