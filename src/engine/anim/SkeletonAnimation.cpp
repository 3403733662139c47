/*
 * Plays animations on numbered tracks and turns them into one pose for each part of the skeleton,
 * which Draw then places from parent to child. Advance moves the clock of each track, swaps in
 * queued animations, rebuilds the pose from the setup and only then delivers events. Changes to
 * tracks merely put their callbacks into `dueEvents_`, so that a callback sees finished state and
 * may itself change tracks.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Stepper.h"
#include "engine/scene/Object.h"

namespace rt {
namespace {

using Skeletons = Stepper<SkeletonAnimation, Phase::kAnimation>;

// Keys are relative to the setup pose, not to `pose`, so when two tracks key the same thing the
// later one replaces the earlier instead of adding to it. Alpha comes after colour because it
// overrides the alpha set there: setup 1, colour key 0.5 and alpha key 0.8 end at 0.8.
void Apply(const CurveSample& sample, const PartPose& setup, PartPose& pose) {
    if (sample.move) pose.position = setup.position + *sample.move;
    if (sample.turn) pose.rotation = setup.rotation + *sample.turn;
    if (sample.scale) pose.scale = setup.scale * *sample.scale;
    if (sample.color) pose.color = setup.color * *sample.color;
    if (sample.alpha) pose.color.a = setup.color.a * *sample.alpha;
    if (sample.picture) pose.picture = *sample.picture;
    if (sample.visible) pose.visible = *sample.visible != 0;
}

// Picture and visibility are not blended: they stay those of `from` until the mix is over.
PartPose Mixed(PartPose from, const PartPose& to, float t) {
    from.position = Lerp(from.position, to.position, t);
    from.rotation = Lerp(from.rotation, to.rotation, t);
    from.scale = Lerp(from.scale, to.scale, t);
    from.color = Lerp(from.color, to.color, t);
    return from;
}

/// A part with everything above it taken into account.
struct PlacedPart {
    Affine toWorld;
    Color color;
    bool visible;

    PlacedPart Child(const PartPose& pose) const {
        const float cos = std::cos(pose.rotation / kDegreesPerRadian),
                    sin = std::sin(pose.rotation / kDegreesPerRadian);
        // The part's own scale stretches its axes but not its position, which is measured in the
        // parent's space.
        return {{toWorld.Direction({cos, sin, 0}) * pose.scale.x, toWorld.Direction({-sin, cos, 0}) * pose.scale.y,
                 toWorld.z, toWorld.Point(Vec3(pose.position, 0))},
                color * pose.color,
                visible && pose.visible};
    }
};

}  // namespace

void SkeletonAnimation::Fields(FieldVisitor& field) {
    Drawable::Fields(field);
    field("skeleton", skeleton);
    field("animation", animation);
    field("loop", loop);
    field("timeScale", timeScale);
    field("color", color);
}

void SkeletonAnimation::OnCreate() {
    // `directed_` is set as soon as code plays or clears a track, so a choice made before creation
    // wins over the stored animation.
    if (!directed_ && !animation.empty()) SetAnimation(0, animation, loop);
}

void SkeletonAnimation::OnEnable() { Service<Skeletons>().Add(*this); }
void SkeletonAnimation::OnDisable() { Service<Skeletons>().Remove(*this); }

// Tracks

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, std::string_view name, bool looping) {
    // Made before the queue is cleared, so that the tracks are unchanged if this throws.
    const Playing next = NewPlaying(track, name, looping, 0);
    tracks_[track].queue.clear();
    Replace(tracks_[track], next);
    UpdatePose();
    DeliverEvents();
    return next.entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, std::string_view name, bool looping,
                                                            float delay) {
    // Without a track there is nothing to wait for. With a delay, the line that queues creates a
    // track without an entry, whose clock runs until the delay is over.
    if (delay <= 0 && !tracks_.contains(track)) return SetAnimation(track, name, looping);
    const Playing next = NewPlaying(track, name, looping, delay);
    tracks_[track].queue.push_back(next);
    return next.entry;
}

void SkeletonAnimation::SetEmptyAnimation(int track, float mixSeconds) {
    // Must be taken before SetAnimation rebuilds the pose. The mix covers the whole pose, not just
    // this track, and a later SetAnimation does not end it.
    mix_ = {Pose(), mixSeconds};
    SetAnimation(track, "", false);
}

void SkeletonAnimation::ClearTrack(int track) {
    directed_ = true;
    // The pose is not rebuilt here. If other tracks remain, the next Advance drops this one's
    // share; if none do, Advance returns early and the last pose stays.
    if (auto cleared = tracks_.extract(track)) Replace(cleared.mapped(), {});
    DeliverEvents();
}

void SkeletonAnimation::ClearTracks() {
    directed_ = true;
    mix_ = {};
    for (auto& [index, track] : std::exchange(tracks_, {})) Replace(track, {});
    DeliverEvents();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::Current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.entry;
}

std::string SkeletonAnimation::FirstAnimationName() const {
    return skeleton && !skeleton->Animations().empty() ? skeleton->Animations().front().name : "";
}

const Animation& SkeletonAnimation::Find(std::string_view name) const {
    static const Animation kEmpty;
    // The empty animation has no curves and no length, so it leaves the setup pose alone and
    // completes at the next step.
    if (name.empty()) return kEmpty;
    if (HasAnimation(name)) return *skeleton->FindAnimation(name);
    throw std::invalid_argument("the skeleton of " + Entity().Name() + " has no animation \"" + std::string(name) +
                                '"');
}

SkeletonAnimation::Playing SkeletonAnimation::NewPlaying(int track, std::string_view name, bool looping, float delay) {
    const TrackEntry entry{std::string(name), track, looping, AnimationSeconds(name)};
    directed_ = true;
    return {std::make_shared<TrackEntry>(entry), delay};
}

void SkeletonAnimation::Replace(Track& track, Playing next) {
    // The callbacks hold the entry by shared pointer, since the track lets go of it before they
    // run. The end of the old entry is queued before the start of the new one.
    if (const auto left = track.current.entry) {
        dueEvents_.emplace_back([this, left] {
            left->End(*left);
            End(*left);
        });
    }
    if (const auto begun = next.entry) dueEvents_.emplace_back([this, begun] { Start(*begun); });
    track.current = std::move(next);
}

void SkeletonAnimation::Advance(float seconds) {
    if (tracks_.empty()) return;
    seconds *= std::max(timeScale, 0.0f);
    mix_.played += seconds;
    for (auto& [index, track] : tracks_) AdvanceTrack(track, seconds);
    UpdatePose();
    DeliverEvents();
}

void SkeletonAnimation::AdvanceTrack(Track& track, float seconds) {
    Playing& current = track.current;
    current.played += seconds;
    bool completed = false;
    if (const auto entry = current.entry) {
        const int rounds = static_cast<int>(Find(entry->name).RoundsAfter(current.played));
        const int completions = entry->loop ? rounds : std::min(rounds, 1);
        // Several rounds within one step give a single event: a looping animation of 0.5 s that
        // goes from 0.4 to 1.6 played seconds jumps from 0 to 3 completions and reports once.
        completed = completions > std::exchange(current.completions, completions);
        if (completed) {
            dueEvents_.emplace_back([this, entry] {
                entry->Complete(*entry);
                Complete(*entry);
            });
        }
        // A finished animation that does not loop still counts as completed on later steps, so one
        // queued afterwards need not wait. A looping one makes the queue wait for the end of a
        // round.
        completed = completed || (!entry->loop && completions > 0);
    }
    if (track.queue.empty()) return;
    const float delay = track.queue.front().delay;
    // A positive delay counts from the start of the current animation and does not wait for its
    // end.
    if (delay > 0 ? current.played < delay : !completed) return;
    Replace(track, track.queue.front());
    track.queue.pop_front();
}

void SkeletonAnimation::DeliverEvents() {
    // A callback that changes tracks gets here again. The inner call returns, and the outer loop
    // delivers the new events after those already due, in order.
    if (std::exchange(delivering_, true)) return;
    for (; !dueEvents_.empty(); dueEvents_.pop_front()) {
        if (IsAlive() && !Engine::Current().IsShuttingDown()) dueEvents_.front()();
    }
    delivering_ = false;
}

// Pose

void SkeletonAnimation::SetToSetupPose() {
    // An empty pose makes Draw use the setup of each part.
    pose_.clear();
    mix_ = {};
}

std::vector<PartPose> SkeletonAnimation::SetupPose() const {
    std::vector<PartPose> pose;
    if (!skeleton) return pose;
    pose.reserve(skeleton->Parts().size());
    for (const SkeletonData::Part& part : skeleton->Parts()) pose.push_back(part.setup);
    return pose;
}

PartPose SkeletonAnimation::PoseOf(std::string_view part) const { return Pose().at(skeleton->FindPart(part)); }

void SkeletonAnimation::UpdatePose() {
    pose_ = SetupPose();
    for (const auto& [index, track] : tracks_) {
        const auto& entry = track.current.entry;
        if (!entry) continue;
        const Animation& playing = Find(entry->name);
        const float time = playing.TimeAfter(track.current.played, entry->loop);
        for (const Curve& curve : playing.curves) {
            const int part = skeleton->FindPart(curve.target);
            Apply(curve.Sample(time, playing.seconds), skeleton->Parts()[part].setup, pose_[part]);
        }
    }
    // Also keeps a mix of 0 seconds from reaching the division below.
    if (mix_.played >= mix_.seconds) return;
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        pose_[i] = Mixed(mix_.from.at(i), pose_[i], mix_.played / mix_.seconds);
    }
}

void SkeletonAnimation::Draw(Painter& painter) {
    if (!skeleton) return;
    const auto& parts = skeleton->Parts();
    const PlacedPart root{Entity().LocalToWorld(), color, true};
    std::vector<PlacedPart> bones;
    bones.reserve(skeleton->BoneCount());
    for (int i = 0; i < std::ssize(parts); ++i) {
        const PartPose& pose = pose_.empty() ? parts[i].setup : pose_.at(i);
        // A parent must come before its children, and bones before the other parts: `bones[i]`
        // belongs to part i only because each bone is pushed in turn. Parts after the bones are
        // drawn in list order.
        const PlacedPart placed = (parts[i].parent < 0 ? root : bones[parts[i].parent]).Child(pose);
        if (i < skeleton->BoneCount()) {
            bones.push_back(placed);
        } else if (placed.visible && pose.picture) {
            painter.SetTransform(placed.toWorld);
            painter.DrawSprite(*pose.picture, placed.color);
        }
    }
}

}  // namespace rt
