/*
 * Keeps panels in tables by name and takes them down as trees: a panel disposes of its registered
 * children before its own object is destroyed. A lookup through `UI::Get` can also turn a plain
 * child object into a registered panel.
 */
#include "framework/ui/UI.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace rt {

void PanelTable::Add(UI& panel) {
    if (!panels_.emplace(panel.Name, panel).second) throw std::runtime_error("there is already a panel " + panel.Name);
}

void PanelTable::Remove(const std::string& name) {
    // The entry leaves the table before `Dispose` runs, so the panel can't be looked up during its
    // own teardown. That removal is also what brings the loop in `RemoveAll` to an end.
    const auto entry = panels_.extract(name);
    if (entry && entry.mapped()) entry.mapped()->Dispose();
}

void PanelTable::RemoveAll() {
    while (!panels_.empty()) Remove(panels_.begin()->first);
}

Ref<UI> PanelTable::Get(const std::string& name) const {
    const auto found = panels_.find(name);
    return found == panels_.end() ? nullptr : found->second;
}

void UI::OnCreate() {
    children = {};
    Entity().SetLayer(Layer("UI"));
}

void UI::Add(UI& child) {
    children.Add(child);
    child.Entity().SetParent(Entity());
}

Ref<UI> UI::Get(const std::string& name) {
    if (const Ref<UI> registered = children.Get(name)) return registered;
    const Ref<Object> object = Entity().Find(name);
    if (!object) return nullptr;
    UI& child = object->GetOrAddComponent<UI>();
    // Must precede `Add`, which files the child under its `Name`.
    child.Name = name;
    Add(child);
    return child;
}

void UI::Dispose() {
    log::Debug("lic override void Dispos");
    children.RemoveAll();
    log::Debug("Des========>>");
    Destroy(Entity());
}

}  // namespace rt
