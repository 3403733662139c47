/*
 * Keeps its object alive across scene loads, then sets the reporter's debug mode, starts it and
 * enables its exception handler.
 */
#include "framework/core/CrashReportBootstrap.h"

#include "engine/os/CrashReporter.h"
#include "engine/scene/Scene.h"

namespace rt {

void CrashReportBootstrap::OnStart() {
    Scene::Current().KeepAcrossLoads(Entity());
    CrashReporter& reporter = CrashReporter::Current();
    reporter.SetDebugMode(true);
    reporter.Start(ROUNDTOWN_CRASH_APP_ID);
    reporter.EnableExceptionHandler();
}

}  // namespace rt
