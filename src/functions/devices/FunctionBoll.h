#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Routine.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A scoreboard for a one-minute round: the first ball in starts the countdown, each ball scores, and the title
/// shows the rank that the score has reached.
class FunctionBoll final : public BaseBehaviour {
public:
    static constexpr int kRoundSeconds = 60;

    Ref<SpriteRenderer> NameType;                  ///< The rank title.
    std::vector<Ref<SpriteRenderer>> TimeContent;  ///< The countdown's tens and units.
    std::vector<Ref<Sprite>> NameSp;               ///< The rank titles, lowest first.
    std::vector<Ref<Sprite>> TimeSp;               ///< The digits 0 to 9.
    int NowMaxPoint = 0;                           ///< The score of the last round.
    int NowPoint = 0;                              ///< The score of this round.
    bool IsBegin = false;                          ///< A round runs.
    bool IsSettlement = false;                     ///< The round is being scored.

    void Fields(FieldVisitor& field) override {
        field("NameType", NameType);
        field("TimeContent", TimeContent);
        field("NameSp", NameSp);
        field("TimeSp", TimeSp);
        field("NowMaxPoint", NowMaxPoint);
        field("NowPoint", NowPoint);
        field("IsBegin", IsBegin);
        field("IsSettlement", IsSettlement);
    }

    /// One score: the first of a round starts it.
    void IntBoll();
    /// Shows the rank of the round's final score.
    void SetAwake(int point);
    /// The title for a score: 0 up to 4, 1 up to 14, 2 up to 39, 3 from 40 on.
    static int RankOf(int score);

private:
    Routine CountDown();
    void ShowRank(int score);
    void ShowSeconds(int seconds);
};

}  // namespace rt
