#pragma once

#include <string_view>

#include "framework/assets/NamedReferences.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// A short cut to the `NamedReferences` of its own object.
class ReferenceComponent final : public BaseBehaviour {
public:
    Ref<NamedReferences> Rc() {
        if (!rc_) rc_ = GetComponent<NamedReferences>();
        return rc_;
    }

    Ref<Object> GetObject(std::string_view key) { return Get<Object>(key); }
    template <class T>
    Ref<T> Get(std::string_view key) {
        return Rc()->Get<T>(key);
    }
    /// The component of the object under `key`; nothing, where `Get` would throw, when there is no such object.
    template <class T>
    Ref<T> GetComponentOf(std::string_view key) {
        const Ref<Object> object = GetObject(key);
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    Ref<NamedReferences> rc_;
};

}  // namespace rt
