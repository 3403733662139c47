#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace rt {

/// What case set-up and the interpreters share about a unit's template.
class FunctionReferenceTable {
public:
    /// What a few assets need beyond their cases, once the room is built.
    static void SpecialCase(Object& target);
    /// Sounds that a case shares with others, registered before the case's own.
    static void CaseWith(int caseNumber, Object& target, bool isReload);
    /// Prepares the case of the unit on `target` with its parameter `casetype`: the forms, boxes and parts it
    /// needs, made once, and not again for a room restored from its save.
    static void ChackCase(int caseNumber, const std::string& casetype, Object& target, bool isReload);
    /// For the dispenser's case: the animated liquid, on the object of the first animator below `target`, takes
    /// the colour of `casetype` (six hexadecimal digits). Nothing for another case or another parameter.
    static void HadAnimator(int caseNumber, const std::string& casetype, Object& target);
};

}  // namespace rt
