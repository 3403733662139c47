#pragma once

#include <string>
#include <vector>

namespace rt {

/// The names of bundles and the order in which they load. Each answer is worked out once and kept for the run.
class AssetBundleHelper {
public:
    /// The name of the bundle that is called after an asset.
    static const std::string& StringToAB(const std::string& assetName);
    static const std::string& IntToString(int value);
    static const std::string& IntToAB(int value) { return StringToAB(IntToString(value)); }
    /// The manifest's bundle alone keeps its capitals.
    static const std::string& BundleNameToLower(const std::string& name);

    /// Direct and indirect.
    static const std::vector<std::string>& GetDependencies(const std::string& bundleName);
    /// The bundle's dependencies, each after its own, and then the bundle. Throws for a cycle.
    static std::vector<std::string> GetSortedDependencies(const std::string& bundleName);
};

}  // namespace rt
