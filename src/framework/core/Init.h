#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Object.h"

namespace rt {

/// Holds the start-up settings and runs the first half of start-up: the bundle update and the configuration.
class Init final : public Component {
public:
    /// The one scene that the game runs in.
    static constexpr const char* kSceneName = "Init";
    /// The `gameConfigData` of a map that turns through all its sections.
    static constexpr const char* kWholeMap = "0";

    static inline Ref<Init> Inst;

    bool isNetworking = false;               ///< Whether the bundle update asks the server.
    bool isDebugEnabled = false;             ///< Switches the whole log.
    std::string gameConfigData = kWholeMap;  ///< "1", "2" or "3" shows that one section of the map alone.

    void Fields(FieldVisitor& field) override {
        field("isNetworking", isNetworking);
        field("isDebugEnabled", isDebugEnabled);
        field("gameConfigData", gameConfigData);
    }

    void SetAwake() { StartAsync(); }
    /// A failure is logged and ends start-up, with the loading view still showing.
    Task<> StartAsync();

private:
    void OnCreate() override;
};

}  // namespace rt
