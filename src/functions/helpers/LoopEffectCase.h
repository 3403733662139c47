#pragma once

#include <string>
#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

/// Replays an effect on a unit, in place of its picture, for a given time; on the root object. Nothing in the game
/// starts one yet, so it idles with an empty list.
class LoopEffectCase final : public BaseBehaviour {
public:
    /// One effect being replayed.
    struct CaseControl {
        std::string EffectType;    ///< The effect's id.
        float EffectTime = 0;      ///< One play of it, in seconds, as its first play reported.
        float MainTime = 0;        ///< How long to keep replaying it.
        float NowTime = 0;         ///< Seconds since it began.
        float EffectPlayTime = 0;  ///< Seconds since the last play.
        Ref<Object> Target;        ///< The unit it plays on.
    };

    std::vector<CaseControl> caseList;

    /// Hides the unit's picture and plays the effect on it, again and again for `musicTime` seconds; then the
    /// picture comes back and the unit's case music stops.
    void SetCase(const std::string& effectType, float musicTime, Object& targetGame);

private:
    void OnUpdate() override;
    /// The effect at the unit, at half size.
    static int PlayOn(const std::string& effectType, const Object& target);
};

}  // namespace rt
