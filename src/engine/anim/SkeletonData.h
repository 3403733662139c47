#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Keyframes.h"
#include "engine/scene/Asset.h"

namespace rt {

/// How a bone or a slot stands, relative to its bone. Colour and visibility pass down to whatever hangs on it.
struct PartPose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Color color = kWhite;
    bool visible = true;
    Ref<Sprite> picture;  ///< Drawn for slots only.
};

/// The parts and animations of a cut-out figure. Stored (kind "skeleton") as
///
///     {bones: [{name: "body"}, {name: "arm", bone: "body", position: [0.3, 0.5], rotation: 20}],
///      slots: [{name: "hand", bone: "arm", picture: "sprite:toys/hand", scale: [2, 2], color: "#ffeecc"}],
///      animations: [{name: "wave", seconds: 1, curves: [{target: "arm", turn: [0, 40, 0]}]}]}
///
/// A bone comes after the bone it hangs on. Slots are drawn in order, and need no bone. Together they give the setup
/// pose (`visible: false` hides a part in it). A curve (Keyframes.h) names a bone or a slot, and its keys are relative
/// to the setup pose: `move` and `turn` add, `scale`, `color` and `alpha` multiply.
class SkeletonData final : public Asset {
public:
    struct Part {
        std::string name, bone;
        PartPose setup;
        int parent = -1;  ///< The index of `bone`.

        void Fields(FieldVisitor& field);
    };

    void Fields(FieldVisitor& field) override;

    /// The bones, then the slots.
    const std::vector<Part>& Parts() const { return parts_; }
    int BoneCount() const { return static_cast<int>(bones_.size()); }
    /// -1 when there is none.
    int FindPart(std::string_view name) const;

    const std::vector<Animation>& Animations() const { return animations_; }
    /// Null when there is none.
    const Animation* FindAnimation(std::string_view name) const;

private:
    /// Resolves the names, and refuses those that are repeated or lead nowhere.
    void Link();

    std::vector<Part> bones_, slots_, parts_;
    std::vector<Animation> animations_;
};

}  // namespace rt
