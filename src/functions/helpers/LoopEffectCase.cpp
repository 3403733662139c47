/*
 * Keeps an effect repeating on a unit for a set time while the unit's picture is hidden. SetCase
 * plays it once and lists an entry; OnUpdate ages the entries, replays their effects, and at the
 * end shows the picture again and stops the unit's music.
 */
#include "functions/helpers/LoopEffectCase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/EffectsManager.h"
#include "functions/cases/FunctionCompent.h"

namespace rt {
namespace {

constexpr Vec3 kEffectScale{0.5f, 0.5f, 1};
constexpr const char* kPictureKey = "sprite";

void ShowPicture(const Object& unit, bool shown) {
    const Ref<NamedReferences> parts = unit.GetComponent<NamedReferences>();
    if (const Ref<Object> picture = parts ? parts->Get<Object>(kPictureKey) : nullptr) picture->SetActive(shown);
}

}  // namespace

void LoopEffectCase::SetCase(const std::string& effectType, float musicTime, Object& targetGame) {
    ShowPicture(targetGame, false);
    log::Error("aaaaaa");
    // The whole seconds that Play returns become the interval between replays.
    const int seconds = PlayOn(effectType, targetGame);
    caseList.push_back({.EffectType = effectType,
                        .EffectTime = static_cast<float>(seconds),
                        .MainTime = musicTime,
                        .NowTime = 0,
                        .EffectPlayTime = 0,
                        .Target = targetGame});
}

int LoopEffectCase::PlayOn(const std::string& effectType, const Object& target) {
    return EffectsManager::Inst->Play(effectType, target.Position(), kEffectScale);
}

void LoopEffectCase::OnUpdate() {
    if (caseList.empty()) return;
    const float delta = time::Delta();
    // The list is moved out and rebuilt from the entries that go on, so an entry added during the
    // loop cannot invalidate the iteration.
    std::vector<CaseControl> running = std::move(caseList);
    caseList.clear();
    for (CaseControl& control : running) {
        control.NowTime += delta;
        control.EffectPlayTime += delta;
        // An entry whose unit is gone drops out here, with no picture to show and no music to
        // stop.
        if (!control.Target) continue;
        if (control.MainTime > control.NowTime) {
            // With an effect of 2 seconds and a MainTime of 5, it plays at about 0, 2 and 4 and
            // the entry ends at 5. An EffectTime of 0 replays it every frame.
            if (control.EffectPlayTime >= control.EffectTime) {
                PlayOn(control.EffectType, *control.Target);
                control.EffectPlayTime = 0;
            }
            caseList.push_back(std::move(control));
            continue;
        }
        ShowPicture(*control.Target, true);
        if (const Ref<FunctionCompent> state = control.Target->GetComponent<FunctionCompent>()) state->StopMusic();
    }
}

}  // namespace rt
