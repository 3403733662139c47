// The touch state machine's two calls into the function system, kept here so that the touch code's own files
// include nothing from the layers above.
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionManager.h"
#include "interaction/touch/ObjectStateRealComponent.h"

namespace rt {
namespace {

void PlayOwnCases(Object& unit, int caseKind, TriggerType moment) {
    if (!FunctionManager::Inst) return;
    const std::vector<int> cases = FunctionManager::Inst->OwnPlay(unit, caseKind);
    if (cases.empty()) return;
    log::Debug("{}", fmt::join(cases, ","));
    FunctionManager::Inst->PlayOwn(unit, cases, moment);
}

}  // namespace

void ObjectStateRealComponent::OnUp() { PlayOwnCases(Entity(), CaseKind::kTap, TriggerType::kUp); }

void ObjectStateRealComponent::OnDragBegin() { PlayOwnCases(Entity(), CaseKind::kDrag, TriggerType::kDragBegin); }

}  // namespace rt
