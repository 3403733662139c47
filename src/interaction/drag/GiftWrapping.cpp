// Wrapped forms under the finger: a tap lets out what a wrapped form holds, and a gift-wrapping table wraps what is
// laid on it.
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/devices/GifeBoxFunction.h"
#include "interaction/drag/ObjectLayDownComponent.h"

namespace rt {
namespace {

void Sparkle(const Object& at) {
    if (EffectsManager::Inst) EffectsManager::Inst->Play(Effect::kSparkle, at.Position());
}

}  // namespace

void ObjectDragRealComponent::OpenWrappedForm() {
    if (!GetComponent<GifeBoxFunction>()) return;
    Sparkle(Entity());
    if (const Ref<FunctionCompent> function = GetComponent<FunctionCompent>()) function->ChangeGoods();
}

void ObjectLayDownComponent::WrapOnTable() {
    const Ref<FunctionCompent> function = GetComponent<FunctionCompent>();
    if (!function) return;
    if (GetComponent<GifeBoxFunction>()) {
        if (!function->HadCase(Case::kGiftBox)) return;
    } else if (function->HadCase(Case::kOwnGiftBox) || !function->HadGif()) {
        // Wrapping it in a new box needs the function system's set-up of new units, which is not here yet.
        return;
    }
    Sparkle(Entity());
    function->ChangetoGif();
}

}  // namespace rt
