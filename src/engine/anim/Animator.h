#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Keyframes.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace rt {

/// The states of an animator. Stored (kind "animator") as
///
///     {defaultState: "0", states: [
///       {name: "0", curves: [{target: "door", turn: [0]}]},
///       {name: "1", seconds: 0.4, loop: false, curves: [{target: "door", turn: [0, 80]}]},
///     ]}
///
/// The target of a curve (Keyframes.h) is the path of an object below the animator's, or "" for that one itself. Keys
/// are the very values that the object gets: its local x and y, angle and scale, whether it is active, and the colour
/// and sprite of its `SpriteRenderer`. What a state does not key stays as it is.
class AnimatorData final : public Asset {
public:
    struct State : Animation {
        bool loop = false;

        void Fields(FieldVisitor& field);
    };

    void Fields(FieldVisitor& field) override;

    /// Null when there is none.
    const State* FindState(std::string_view name) const;
    /// The one named as the default, or else the first; null without states.
    const State* DefaultState() const;

private:
    std::string defaultState_;
    std::vector<State> states_;
};

/// Moves its object and those below it through named states, from the default state on. While inactive or disabled
/// it pauses.
class Animator final : public Component {
public:
    Ref<AnimatorData> data;
    float speed = 1;

    void Fields(FieldVisitor& field) override;

    /// The same for a name in every run, and never negative.
    static int NameHash(std::string_view name);

    /// From its start, unless it is the current state, which goes on. An unknown name is logged and changes nothing.
    void Play(std::string_view state);

    /// Empty without states.
    std::string StateName() const;
    int StateHash() const { return NameHash(StateName()); }
    /// 0 at the start of the current state and 1 at its end; it keeps growing, whether or not the state loops. A
    /// state without length stands at 1.
    float NormalizedTime() const;

    void Advance(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    const AnimatorData::State* CurrentState() const;

    std::string chosen_;  ///< Empty until a state is played.
    double played_ = 0;
    bool settled_ = false;  ///< The last frame has been shown, and the objects are left alone.
};

}  // namespace rt
