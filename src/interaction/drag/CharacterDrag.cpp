// What a drag does with characters: one that is carried stands up, and one under a dragged thing shows that it would
// take it, in its mouth or its hands. Food and drink held to a mouth tilt through the function system's one tilt, and
// a drink's liquid is the dragged unit's function state, so this reaches up into the function system.
#include "engine/core/Log.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/helpers/ActionCase.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/ObjectDragRealComponent.h"
#include "interaction/surfaces/UnitParts.h"

namespace rt {
namespace {

/// How far food and drink held to a mouth tip over, in degrees.
constexpr float kTipDegrees = 60;
constexpr Vec3 kSparkleScale{2, 2, 1};

bool IsNoColour(Color color) { return color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0; }

}  // namespace

void ObjectDragRealComponent::StateChangeDrag() {
    if (const Ref<PlayerComponent> character = GetComponent<PlayerComponent>()) character->Reste();
    WakePet();
}

bool ObjectDragRealComponent::AnswerCharacter(PlayerComponent& character, const Collider2D& part, const Unit& dragged) {
    const std::string& tag = part.Entity().Tag();
    // What answered before is undone first, and the pose is taken afresh.
    const auto pose = [&](std::string_view bodyPart, std::function<void()> afterTheTilt) {
        const Callback<> undo = std::exchange(Act, nullptr);
        undo();
        if (afterTheTilt && ActionCase::Inst) {
            ActionCase::Inst->SetAwake(dragged.Entity(), {this, std::move(afterTheTilt)}, kTipDegrees, 0);
        }
        character.SetDragAction(bodyPart, Act);
    };
    if (tag == BodyPart::kMouth) {
        log::Debug("{}", tag);
        bool answered = false;
        const int kind = unit_parts::TypeOf(dragged);
        if (kind == ItemType::kFood || kind == ItemType::kDrink) {
            pose(BodyPart::kMouth, [] { GameObjectAudio::PlayEffect(Sound::kEat); });
            answered = true;
        }
        const Ref<FunctionCompent> drink = dragged.GetComponent<FunctionCompent>();
        if (drink && drink->IsFull) {
            const Ref<PlayerComponent> drinker = character;
            pose(BodyPart::kMouth, [drink, drinker] {
                // A coloured drink colours whoever drinks it, for a while.
                if (drink->drinkChangeColor && drinker) {
                    if (const Color liquid = drink->GetWaterColor(); !IsNoColour(liquid))
                        drinker->ChangeSkinColor(liquid);
                    drink->drinkChangeColor = false;
                    drink->ClearWater();
                    GameObjectAudio::PlayEffect(Sound::kDrink);
                    if (EffectsManager::Inst) {
                        EffectsManager::Inst->Play(Effect::kSparkle, drinker->body->Entity().Position(), kSparkleScale);
                    }
                    return;
                }
                drink->ClearWater();
                GameObjectAudio::PlayEffect(Sound::kDrink);
            });
            answered = true;
        }
        return answered;
    }
    if ((tag == BodyPart::kRightHand || tag == BodyPart::kLeftHand) && !character.isSleep) {
        pose(tag, nullptr);
        return true;
    }
    return false;
}

}  // namespace rt
