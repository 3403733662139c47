#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"
#include "engine/render/Drawable.h"

namespace rt {

/// One playing of an animation on a track.
struct TrackEntry {
    std::string name;  ///< Empty for the empty animation.
    int track = 0;
    bool loop = false;
    float seconds = 0;  ///< The animation's length.

    /// As the skeleton's events of these names, but for this entry alone, and just before them.
    Event<const TrackEntry&> Complete, End;
};

/// Plays and draws a skeleton; while it is inactive or disabled it does neither.
///
/// The pose is the setup pose with each track laid over it, lowest first. An animation that is not looping stays on
/// its track at its last frame. With every track clear, the pose stays as it was.
class SkeletonAnimation final : public Drawable {
public:
    Ref<SkeletonData> skeleton;
    std::string animation;  ///< Played on track 0 from creation, unless code has set or cleared a track by then,
    bool loop = false;      ///< and whether it loops.
    float timeScale = 1;
    Color color = kWhite;

    /// Handlers may set and clear tracks; the events that this causes follow when they have returned.
    Event<const TrackEntry&> Start;
    /// Played to its end: once, or in every round of a loop.
    Event<const TrackEntry&> Complete;
    /// Left its track: replaced or cleared, whether or not it had completed.
    Event<const TrackEntry&> End;

    void Fields(FieldVisitor& field) override;

    /// Replaces whatever plays or waits on the track. The empty name is the empty animation, which keys nothing and
    /// completes at the next update; any other name that the skeleton lacks throws.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool looping);
    /// Queues an animation. It begins `delay` seconds after the one before it began (on a clear track, from now), or,
    /// without a delay, when that one has completed.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool looping, float delay = 0);
    /// Lets what the track animated go back to the setup pose, over `mixSeconds`.
    void SetEmptyAnimation(int track, float mixSeconds = 0);
    void ClearTrack(int track);
    void ClearTracks();
    void SetToSetupPose();

    bool HasAnimation(std::string_view name) const { return skeleton && skeleton->FindAnimation(name); }
    /// Empty when there is none.
    std::string FirstAnimationName() const;
    /// Whatever the time scale. Names are taken as by `SetAnimation`.
    float AnimationSeconds(std::string_view name) const { return Find(name).seconds; }
    /// What is on the track, or null.
    std::shared_ptr<TrackEntry> Current(int track) const;
    /// Of a bone or a slot. Throws for an unknown name.
    PartPose PoseOf(std::string_view part) const;

    void Advance(float seconds);
    void Draw(Painter& painter) override;

private:
    struct Playing {
        std::shared_ptr<TrackEntry> entry;  ///< Null while a track only waits for its queue.
        float delay = 0;
        double played = 0;
        int completions = 0;
    };
    struct Track {
        Playing current;
        std::deque<Playing> queue;
    };
    /// A fade from an earlier pose into the animated one.
    struct Mix {
        std::vector<PartPose> from;
        float seconds = 0, played = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const Animation& Find(std::string_view name) const;
    Playing NewPlaying(int track, std::string_view name, bool looping, float delay);
    void Replace(Track& track, Playing next);
    void AdvanceTrack(Track& track, float seconds);
    void DeliverEvents();
    std::vector<PartPose> SetupPose() const;
    std::vector<PartPose> Pose() const { return pose_.empty() ? SetupPose() : pose_; }
    void UpdatePose();

    std::map<int, Track> tracks_;
    std::vector<PartPose> pose_;  ///< Empty for the setup pose.
    Mix mix_;
    std::deque<std::function<void()>> dueEvents_;
    bool delivering_ = false, directed_ = false;
};

}  // namespace rt
