/*
 * Flips a flag on each button release and passes the new state to the glow and the tree. The
 * button's relay exists only while this component is enabled.
 */
#include "behaviours/props/ChristmasTreeBtn.h"

#include "behaviours/props/ChristmasTree.h"
#include "framework/units/UnitManager.h"

namespace rt {
namespace {

// Looked up at every press rather than stored, so the tree may come or go between presses; with
// none, only the glow changes.
Ref<ChristmasTree> FindTree() {
    const Ref<Unit> unit = UnitManager::Inst ? UnitManager::Inst->GetUnitByAsset(ChristmasTree::kAssetId) : nullptr;
    return unit ? unit->GetComponent<ChristmasTree>() : nullptr;
}

}  // namespace

void ChristmasTreeBtn::OnCreate() {
    openBtn = Entity().Find("openBtn");
    openLight = Entity().Find("openLight");
}

void ChristmasTreeBtn::OnEnable() {
    if (!openBtn) return;
    relay_ = openBtn->AddComponent<MouseEvent>();
    relay_->onUpEvent = {this, &ChristmasTreeBtn::OnTouch};
}

// Removing the relay here keeps a later enable from leaving two on the button, which would flip
// the state twice per release.
void ChristmasTreeBtn::OnDisable() {
    if (relay_) Destroy(relay_);
    relay_ = nullptr;
}

void ChristmasTreeBtn::OnTouch(Object&) {
    isOpen = !isOpen;
    isOpen ? OnOpen() : OnClose();
}

void ChristmasTreeBtn::OnOpen() {
    if (openLight) openLight->SetActive(true);
    if (const Ref<ChristmasTree> tree = FindTree()) tree->OnOpen();
}

void ChristmasTreeBtn::OnClose() {
    if (openLight) openLight->SetActive(false);
    if (const Ref<ChristmasTree> tree = FindTree()) tree->OnClose();
}

}  // namespace rt
