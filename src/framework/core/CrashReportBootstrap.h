#pragma once

#include "engine/scene/Object.h"

namespace rt {

/// Starts the crash reporter, under the application id that the build was given.
class CrashReportBootstrap final : public Component {
private:
    void OnStart() override;
};

}  // namespace rt
