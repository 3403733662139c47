#pragma once

#include "behaviours/touch/BoOnceMove.h"
#include "engine/scene/Scene.h"

namespace rt {

/// Glides a part to one of two local positions with each tap, in turn: a drawer pulled out and pushed in. It works
/// only in the game's own scene, so an editor's copy stands still.
class BoMove final : public BaseBehaviour {
public:
    Ref<Object> goTarget;
    Ref<Object> goTouch;
    float openMoveX = 0, openMoveY = 0, openMoveZ = 0;
    float closeMoveX = 0, closeMoveY = 0, closeMoveZ = 0;
    bool isOpen = false;
    float openDurationTime = 0.2f;
    float closeDurationTime = 0.2f;
    Callback<> openCallBack, closeCallBack;  ///< After the move that opens or closes.
    Ref<BoOnceMove> onceMove;                ///< Added at creation.

    void Fields(FieldVisitor& field) override {
        field("goTarget", goTarget);
        field("goTouch", goTouch);
        field("openMoveX", openMoveX);
        field("openMoveY", openMoveY);
        field("openMoveZ", openMoveZ);
        field("closeMoveX", closeMoveX);
        field("closeMoveY", closeMoveY);
        field("closeMoveZ", closeMoveZ);
        field("isOpen", isOpen);
        field("openDurationTime", openDurationTime);
        field("closeDurationTime", closeDurationTime);
    }

    void Play() {
        if (!onceMove) return;
        if (isOpen) {
            onceMove->Play(Vec3(openMoveX, openMoveY, openMoveZ), openDurationTime, openCallBack);
        } else {
            onceMove->Play(Vec3(closeMoveX, closeMoveY, closeMoveZ), closeDurationTime, closeCallBack);
        }
    }

private:
    void OnCreate() override;
    void OnTouchUp() {
        isOpen = !isOpen;
        Play();
    }
};

}  // namespace rt
