/*
 * Finds the UI camera on creation, then gives each added panel's canvas that camera before
 * registering and parenting the panel.
 */
#include "framework/ui/UIComponent.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace rt {

void UIComponent::OnCreate() { Camera = Scene::Current().Root().Find("Global/UICamera"); }

void UIComponent::Add(UI& panel) {
    panel.GetComponent<Canvas>()->camera = Camera->GetComponent<rt::Camera>();
    // Throws on a duplicate name, before the panel has been moved under this object.
    uis.Add(panel);
    panel.Entity().SetParent(Entity());
}

}  // namespace rt
