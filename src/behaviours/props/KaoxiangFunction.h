#pragma once

#include <vector>

#include "framework/core/BaseBehaviour.h"

namespace rt {

class MouseEvent;

/// The restaurant's oven: a tap on its door opens it and shows the shelves inside; the next one shuts them away.
class KaoxiangFunction final : public BaseBehaviour {
public:
    Ref<Object> Door;  ///< Carries the door's collider and animator, with states "0" (opening) and "1" (shutting).
    bool IsOpen = false;
    std::vector<Ref<Object>> Platform;  ///< The shelves, found when first updated.

    void Fields(FieldVisitor& field) override {
        field("Door", Door);
        field("IsOpen", IsOpen);
    }

    /// The release on the door.
    void ListenMouseUp(Object& touched);

private:
    Ref<MouseEvent> relay_;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void ShowShelves(bool shown);
};

}  // namespace rt
