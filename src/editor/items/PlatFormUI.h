#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace rt {

/// Puts an editor item where it was let go: onto a surface of another item, or into the room.
class PlatFormUI final : public Component {
public:
    /// The one in the editor scene, once it is made.
    static inline Ref<PlatFormUI> GetInstan;

    // Authored in the editor scene, read by nothing.
    Ref<Object> UIGame, Prefeb;
    std::vector<Ref<Object>> ShowList;

    void Fields(FieldVisitor& field) override {
        field("UIGame", UIGame);
        field("Prefeb", Prefeb);
        field("ShowList", ShowList);
    }

    /// Makes `NowGame` a child of the surface `Game`, keeping its world pose, and notes in its `Item` which item
    /// and which of that item's surfaces carry it. Without a surface, or with one that `NowGame` itself carries,
    /// it goes under the room root and the notes are emptied.
    static void AwakeShow(Ref<Object> Game, Object& NowGame);

private:
    void OnCreate() override { GetInstan = *this; }
};

}  // namespace rt
