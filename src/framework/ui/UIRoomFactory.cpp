/*
 * Keeps the room panel registered under `kName`, reusing the one that is showing, and routes its
 * back button to `UnLoadScene`.
 */
#include "framework/ui/UIRoomFactory.h"

#include "engine/ui/Button.h"
#include "framework/assets/NamedReferences.h"
#include "framework/core/Game.h"
#include "framework/rooms/UnLoadScene.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFactoryHelper.h"

namespace rt {

Task<Ref<UI>> UIRoomFactory::Create() {
    const Ref<UIComponent> panels = Game::Manager<UIComponent>();
    if (const Ref<UI> shown = panels->Get(kName)) co_return shown;
    const Ref<UI> panel = co_await UIFactoryHelper::Create(kName);
    if (!panel) co_return nullptr;
    // The manager's table takes its key from `Name`, so this has to come before `Add`; later calls
    // to `Create` and `Remove` look the panel up by the same constant.
    panel->Name = kName;
    panel->Entity().GetOrAddComponent<UIRoomComponent>();
    panels->Add(*panel);
    co_return panel;
}

void UIRoomFactory::Remove() {
    if (const Ref<UIComponent> panels = Game::Manager<UIComponent>()) panels->Remove(kName);
}

void UIRoomComponent::OnCreate() {
    Inst = this;
    // The panel's object has to carry `NamedReferences` with a button entered as "back".
    GetComponent<NamedReferences>()->Get<Button>("back")->onClick.Subscribe(this, &UIRoomComponent::OnBack);
}

void UIRoomComponent::OnBack() { UnLoadScene::Inst().Run(); }

}  // namespace rt
