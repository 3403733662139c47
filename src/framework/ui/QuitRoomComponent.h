#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace rt {

class Image;
class Sprite;

/// The picture that covers the screen while a room is left: one of `sps`, picked anew each time.
class QuitRoomComponent final : public Component {
public:
    static inline Ref<QuitRoomComponent> Inst;

    std::vector<Ref<Sprite>> sps;
    Ref<Image> image;

    void Fields(FieldVisitor& field) override;

private:
    void OnCreate() override { Inst = this; }
    void OnEnable() override;
};

}  // namespace rt
