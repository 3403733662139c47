#pragma once

#include <string>

#include "engine/scene/Fields.h"

namespace rt {

/// The global settings, as stored in the built-in resource "KV".
struct GlobalProto {
    std::string AssetBundleServerUrl;  ///< With a trailing '/'.
    std::string Address;

    void Fields(FieldVisitor& field) {
        field("AssetBundleServerUrl", AssetBundleServerUrl);
        field("Address", Address);
    }

    /// The address of the server's folder for this game's bundles.
    std::string GetUrl() const;
};

/// Holds the global settings for the run. Despite its name it is on no object.
class GlobalConfigComponent {
public:
    /// Reads the settings on first use.
    static GlobalConfigComponent& Inst();
    /// Uses another bundle server than the stored one for the rest of the run.
    static void OverrideServerUrl(std::string url);

    GlobalConfigComponent();

    rt::GlobalProto GlobalProto;
    bool isNetworking = false;
};

}  // namespace rt
