#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"

namespace rt {

/// Shared content: a picture, a sound, a text. Its bundle owns it; one made by code is owned by the scene
/// (`CreateAsset`).
class Asset : public Instance {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    virtual void Fields(FieldVisitor&) {}

    /// Drops whatever can be decoded again, unless it is being shown or played.
    virtual void ReleaseIfUnused() {}

private:
    friend class Scene;

    std::string name_;
};

}  // namespace rt
