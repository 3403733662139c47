#pragma once

#include <string>

#include "framework/ui/UI.h"

namespace rt {

/// The manager of the panels that are showing.
class UIComponent final : public BaseBehaviour {
public:
    Ref<Object> Camera;  ///< The UI camera's object.

    /// Shows the panel through the UI camera, under the root object. Throws when its name is taken.
    void Add(UI& panel);
    /// Disposes of the panel, if there is one.
    void Remove(const std::string& name) { uis.Remove(name); }
    Ref<UI> Get(const std::string& name) const { return uis.Get(name); }

private:
    void OnCreate() override;

    PanelTable uis;
};

}  // namespace rt
