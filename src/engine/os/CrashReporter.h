#pragma once

#include <exception>
#include <set>
#include <string>

#include "engine/core/Engine.h"

namespace rt {

/// Writes a report with a stack trace into "CrashReports" in the persistent data folder. It sends nothing anywhere.
class CrashReporter {
public:
    static constexpr int kMostReportsPerRun = 10;  ///< Fatal failures are reported even past this.
    static constexpr int kMostReportsKept = 50;    ///< The oldest beyond this are deleted by `Start`.

    static CrashReporter& Current() { return Service<CrashReporter>(); }
    static std::string Folder();

    ~CrashReporter();

    /// In debug mode the reporter logs what it does.
    void SetDebugMode(bool debug) { debug_ = debug; }
    /// `appId` heads every report.
    void Start(std::string appId);
    /// After `Start`. Until the engine ends, reports each distinct failure that reaches the frame loop,
    /// `std::terminate` and fatal signals; the last two still end the process.
    void EnableExceptionHandler();

private:
    void OnUncaught(const std::exception_ptr& failure);

    bool debug_ = false, enabled_ = false;
    std::string heading_;
    std::string pathPrefix_;  ///< Of this run's reports; empty until `Start` has succeeded.
    std::set<std::string> reported_;
};

}  // namespace rt
