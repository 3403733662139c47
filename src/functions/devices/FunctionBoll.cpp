/*
 * Runs a round from its first ball to its final rank. That ball starts the CountDown routine,
 * later ones add a point and refresh the title, and the routine ends by storing the score and
 * clearing the state, so the next ball opens a new round.
 */
#include "functions/devices/FunctionBoll.h"

namespace rt {

// The bounds are inclusive, so 14 gives 1 and 15 gives 2; the result indexes NameSp.
int FunctionBoll::RankOf(int score) {
    if (score <= 4) return 0;
    if (score <= 14) return 1;
    if (score <= 39) return 2;
    return 3;
}

void FunctionBoll::IntBoll() {
    if (!IsBegin) {
        IsBegin = true;
        NowPoint = 1;
        CountDown();
        ShowRank(0);
        return;
    }
    if (IsSettlement) return;
    NowPoint += 1;
    ShowRank(NowPoint);
}

void FunctionBoll::SetAwake(int point) {
    NowMaxPoint = point;
    ShowRank(point);
}

Routine FunctionBoll::CountDown() {
    ShowSeconds(kRoundSeconds);
    for (int counted = 0; counted <= kRoundSeconds; ++counted) {
        co_await Seconds(1);
        ShowSeconds(kRoundSeconds - counted);
    }
    ShowRank(0);
    IsSettlement = true;
    // The score must be handed over before NowPoint is cleared, or the stored result would be 0.
    SetAwake(NowPoint);
    NowPoint = 0;
    IsBegin = false;
    IsSettlement = false;
}

// A template that leaves a picture or a renderer out shows what it has.
void FunctionBoll::ShowRank(int score) {
    const std::size_t rank = static_cast<std::size_t>(RankOf(score));
    if (NameType && rank < NameSp.size()) NameType->sprite = NameSp[rank];
}

void FunctionBoll::ShowSeconds(int seconds) {
    // 47 splits into 4 for the first renderer and 7 for the second; further renderers are left
    // alone.
    const int digits[] = {seconds / 10, seconds % 10};
    for (std::size_t place = 0; place < TimeContent.size() && place < 2; ++place) {
        const std::size_t digit = static_cast<std::size_t>(digits[place]);
        if (TimeContent[place] && digit < TimeSp.size()) TimeContent[place]->sprite = TimeSp[digit];
    }
}

}  // namespace rt
