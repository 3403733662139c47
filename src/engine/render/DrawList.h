#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace rt {

class Drawable;
class Light2D;
class SpriteMask;

/// What the scene shows, in drawing order. The pointers hold only for the picture that they were gathered for.
class DrawList {
public:
    void Gather(Object& root);

    std::vector<Drawable*> drawables;  ///< From back to front.
    std::vector<SpriteMask*> masks;
    std::vector<Light2D*> lights;

private:
    enum class Role { kNone, kDrawable, kGroup, kMask, kLight };

    struct Entry;
    using Block = std::vector<Entry>;
    /// A drawable or a whole sorting group.
    struct Entry {
        int order;
        float z;
        Drawable* drawable;
        Block* group;
    };

    Role RoleOf(const Component& component);
    void Visit(const Object& object, Block* block);
    Block& NewBlock();
    void Flatten(Block& block);

    /// Remembered by class, because casting every component in every frame would cost more than drawing.
    std::unordered_map<const ComponentType*, Role> roles_;
    std::deque<Block> blocks_;  ///< The first is the scene's. They are kept from frame to frame for their memory.
    std::size_t blocksInUse_ = 0;
    std::vector<Drawable*> ownDrawables_;  ///< Of the object being visited.
};

}  // namespace rt
