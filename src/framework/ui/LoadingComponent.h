#pragma once

#include "engine/scene/Object.h"
#include "framework/assets/BundleHelper.h"

namespace rt {

class Text;

/// The view that covers the screen while a room loads.
class LoadingComponent final : public Component {
public:
    Ref<Text> textProgress;

    void Fields(FieldVisitor& field) override;

    /// A sink that shows the progress as a percentage. It may outlive the view.
    ProgressSink GetPgoress() const;
};

}  // namespace rt
