#pragma once

#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "interaction/surfaces/PlatformComponent.h"

namespace rt {

/// The restaurant's dishwasher: a tap starts it and the next one stops it. A stopped washer shows its racks; a
/// running one hides them and hums.
class Dishwasher final : public Component {
public:
    Ref<Object> goTouch;
    std::vector<Ref<PlatformComponent>> platformComponents;  ///< The racks.
    bool isOpen = false;                                     ///< Whether it runs.
    Ref<SkeletonAnimation> ske;
    Ref<AudioSource> ado;
    Ref<AudioClip> clipOpen, clipClose;

    void Fields(FieldVisitor& field) override {
        field("goTouch", goTouch);
        field("platformComponents", platformComponents);
        field("isOpen", isOpen);
        field("ske", ske);
        field("ado", ado);
        field("clipOpen", clipOpen);
        field("clipClose", clipClose);
    }

    void OnTouch();
    /// Plays the way into the state that `isOpen` names.
    void Play();

private:
    static constexpr const char* kStart = "0-1";
    static constexpr const char* kRunning = "1";
    static constexpr const char* kStop = "1-0";

    void OnCreate() override;
    void ShowRacks(bool shown);
    void Completed(const TrackEntry& entry);
    void Started(const TrackEntry& entry);
};

}  // namespace rt
