// Cases that change what a unit shows: a cycle of pictures, child pictures switched on and off, and the alternative
// form that takes the unit's place.
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/units/Unit.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionRule.h"
#include "functions/interpreters/OwnCases.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"

namespace rt::own {
namespace {

/// A bedding's other form plays the music that it keeps under this case as it comes.
constexpr int kBeddingSoundCase = 1;

/// What lies on the form's surfaces comes into view with it.
void ShowWhatTheFormCarries(Object& form) {
    const Ref<Unit> owner = form.GetComponentInParent<Unit>();
    const Ref<UnitPlatformComponent> surfaces = owner ? owner->GetComponent<UnitPlatformComponent>() : nullptr;
    if (!surfaces) return;
    for (const Ref<PlatformComponent>& surface : surfaces->GetAll()) {
        if (!surface) continue;
        for (const Ref<Unit>& laid : surface->GetAll()) {
            if (laid) laid->Entity().SetActive(true);
        }
    }
}

void SwapIn(const Touch& touch, int musicCase) {
    touch.State().SetChangeGameActive({});
    touch.State().PlayMusic(false, musicCase);
}

/// The bedding's other form comes with its sound and a puff where the bedding was.
void Unfold(const Touch& touch) {
    const Vec3 at = touch.target.Position();
    touch.State().SetChangeGameActive([at](Object& form) {
        if (const Ref<FunctionCompent> formState = form.GetComponent<FunctionCompent>()) {
            formState->PlayMusic(false, kBeddingSoundCase);
        }
        EffectsManager::Inst->Play(Effect::kTransform, at, Vec3(1));
    });
}

}  // namespace

void PictureCycle(const Touch& touch) {
    FunctionCompent& state = touch.State();
    const std::vector<std::string> names = Fields(touch.Parameter(Case::kPictureCycle));
    if (state.currentSpriteCount < 0 || state.currentSpriteCount >= static_cast<int>(names.size())) {
        state.SetSpriteFalse();
        state.currentSpriteCount = 0;
        return;
    }
    state.SetSpriteTrue(FunctionRule::GetPicture(names[state.currentSpriteCount]));
    state.PlayMusic(false, Case::kPictureCycle);
    ++state.currentSpriteCount;
}

void FormWithContents(const Touch& touch) {
    touch.State().SetChangeGameActive(&ShowWhatTheFormCarries);
    touch.State().PlayMusic(false, Case::kFormWithContents);
}

void SwapForm(const Touch& touch) { SwapIn(touch, Case::kSwapForm); }

void OtherSwapForm(const Touch& touch) { SwapIn(touch, Case::kOtherSwapForm); }

void SpriteToggle(const Touch& touch) {
    FunctionCompent& state = touch.State();
    log::Debug("{}    {}", touch.target.Name(), ToText(state.IsPlayingOwn()));
    if (state.IsPlayingOwn()) {
        state.SetSpriteFalse();
        return state.SetIsPlayingOwn(false);
    }
    state.SetSpriteTrue();
    state.SetIsPlayingOwn(true);
}

void Bedding(const Touch& touch) {
    if (touch.Is(TriggerType::kUp)) Unfold(touch);
}

void BeddingWhenEmpty(const Touch& touch) {
    if (!touch.Is(TriggerType::kUp)) return;
    const Ref<Object> surfaces = PartOf(touch.target, "Platform");
    if (surfaces && !HoldsUnits(*surfaces)) Unfold(touch);
}

}  // namespace rt::own
