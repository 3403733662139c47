/*
 * A fixture that writes a tiny set of packaged game data for tests of bundle loading. The
 * constructor installs the settings, the version list and an empty manifest into the packaged
 * folder that `EngineTest` has made. A test then adds or replaces files with `Install` and
 * `InstallManifest`, using bytes from `TextBundle` or `HolderBundle`, and calls `StartUp` when
 * they are in place.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/Resources.h"
#include "engine/os/Files.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "support/EngineTest.h"

namespace rt {

/// The least installed game that can load bundles: the global settings, a version list and a manifest.
class BundleTest : public EngineTest {
protected:
    using Texts = std::map<std::string, std::string>;
    using Dependencies = std::map<std::string, std::vector<std::string>>;

    BundleTest() {
        // Bundles from `HolderBundle` name this component by its class name, so the registry has
        // to know it before one is loaded.
        TypeRegistry::Current().Add<NamedReferences>();
        Install(resources::kFileName,
                HolderBundle("KV", {{"GlobalProto", R"({"AssetBundleServerUrl": "http://none/"})"}}));
        Install("Version.txt", R"({"FileInfoDict": {}})");
        InstallManifest({});
    }

    static void Install(const std::string& name, const std::string& bytes) {
        files::Replace(files::PackagedDataFolder() + '/' + name, bytes);
    }

    static void InstallManifest(const Dependencies& dependencies) {
        BundleWriter writer;
        // The manifest is a bundle too, with a single object. Dependencies of {"ui": ["fonts"]}
        // are stored as {"dependencies": {"ui": ["fonts"]}}.
        writer.Add("manifest:all", {{"dependencies", dependencies}}).List(BundleManifest::kAssetName, "manifest:all");
        Install(BundleManifest::kBundleName, writer.Bytes());
    }

    /// A bundle that lists each text under its key.
    static std::string TextBundle(const Texts& texts) {
        BundleWriter writer;
        for (const auto& [name, text] : texts) writer.Add("text:" + name, {{"text", text}}).List(name, "text:" + name);
        return writer.Bytes();
    }

    /// A bundle of one object, whose `NamedReferences` hold the texts.
    static std::string HolderBundle(const std::string& name, const Texts& texts) {
        BundleWriter writer;
        Json table = {{"class", "NamedReferences"}, {"data", Json::array()}};
        // Each text is an object of its own, and the table points to it by id: the key
        // "GlobalProto" gives the entry {"key": "GlobalProto", "value": "text:GlobalProto"}. Only
        // the template is listed, so the texts are reached through its component.
        for (const auto& [key, text] : texts) {
            writer.Add("text:" + key, {{"text", text}});
            table["data"].push_back({{"key", key}, {"value", "text:" + key}});
        }
        writer.Add("template:" + name, {{"name", name}, {"components", Json::array({table})}});
        return writer.List(name, "template:" + name).Bytes();
    }

    // Left to the test, so that it can install its own files first.
    void StartUp() { Await(BundleHelper::DownloadBundle()); }

    // Set up before the constructor's body runs, but after the base class has started the engine
    // whose scene it joins.
    Ref<ResourcesComponent> loader = Game::Scene().AddComponent<ResourcesComponent>();
};

}  // namespace rt
