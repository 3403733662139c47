#include "functions/devices/NumberTakingFunction.h"

namespace rt {

void NumberTakingFunction::OnStart() {
    TT = this;
    Show(Now);
}

bool NumberTakingFunction::IsClicking() {
    Now -= 1;
    if (Now < 0) return false;
    Show(Now);
    return true;
}

// A template that leaves a digit or a renderer out shows what it has.
void NumberTakingFunction::Show(int number) {
    const int digits[] = {number / 10 % 10, number % 10};
    for (std::size_t place = 0; place < Pai.size() && place < 2; ++place) {
        const std::size_t digit = static_cast<std::size_t>(digits[place]);
        if (Pai[place] && digit < AllSp.size()) Pai[place]->sprite = AllSp[digit];
    }
}

}  // namespace rt
