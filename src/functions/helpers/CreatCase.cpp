/*
 * Picks one template id from the fixed gift list at random.
 */
#include "functions/helpers/CreatCase.h"

#include "engine/core/Random.h"

namespace rt {

std::int64_t CreatCase::GetGife() { return random::Pick(GifeType); }

}  // namespace rt
