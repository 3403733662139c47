#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace rt {

/// Which bundles there are, and which others each one needs.
class BundleManifest final : public Asset {
public:
    static constexpr const char* kBundleName = "ShippedData";
    static constexpr const char* kAssetName = "AssetBundleManifest";

    /// From a bundle's file name to those that it needs directly.
    std::map<std::string, std::vector<std::string>> dependencies;

    void Fields(FieldVisitor& field) override { field("dependencies", dependencies); }

    /// Direct ones first, then indirect ones, each once. A bundle that is part of a cycle is among its own.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
};

}  // namespace rt
