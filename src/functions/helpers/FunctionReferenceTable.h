#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace rt {

/// What case set-up and the interpreters share about a unit's template.
class FunctionReferenceTable {
public:
    /// For the dispenser's case: the animated liquid, on the object of the first animator below `target`, takes
    /// the colour of `casetype` (six hexadecimal digits). Nothing for another case or another parameter.
    static void HadAnimator(int caseNumber, const std::string& casetype, Object& target);
};

}  // namespace rt
