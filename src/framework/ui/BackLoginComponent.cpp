#include "framework/ui/BackLoginComponent.h"

#include "framework/ui/LoadiongUI.h"

namespace rt {

void BackLoginComponent::OnCreate() { btn = Entity().Find("btn"); }

void BackLoginComponent::OnBtn() {
    onBtn();
    LoadiongUI::TT->SetLoginTrue();
}

}  // namespace rt
