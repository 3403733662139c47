#pragma once

#include <map>
#include <string>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class UI;

/// Panels by name.
class PanelTable {
public:
    /// Throws when the name is taken.
    void Add(UI& panel);
    /// Disposes of the panel, if there is one.
    void Remove(const std::string& name);
    void RemoveAll();
    Ref<UI> Get(const std::string& name) const;

private:
    std::map<std::string, Ref<UI>> panels_;
};

/// A panel that is loaded from a bundle, or a named part of one.
class UI : public BaseBehaviour {
public:
    std::string Name;

    /// Registers a child panel and puts it under this one.
    void Add(UI& child);
    void Remove(const std::string& name) { children.Remove(name); }
    /// A registered child; else the child object of that name, which becomes one; else nothing.
    Ref<UI> Get(const std::string& name);
    void SetAsFirstSibling() { Entity().SetAsFirstSibling(); }

    /// Destroys the panel and its children.
    void Dispose() override;

private:
    void OnCreate() override;

    PanelTable children;
};

}  // namespace rt
