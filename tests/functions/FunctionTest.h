#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Loading.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionManager.h"
#include "functions/devices/FunctionSprite.h"
#include "interaction/surfaces/SurfaceTest.h"

namespace rt {

namespace fixture {

template <class T>
T& LoadAsset(const std::string& stored) {
    T& asset = CreateAsset<T>();
    LoadFields(asset, Json::parse(stored));
    return asset;
}

inline Ref<AudioClip> Clip(float seconds) {
    AudioClip& clip = CreateAsset<AudioClip>();
    clip.seconds = seconds;
    return clip;
}

}  // namespace fixture

/// The room of the surface tests, with the case table that start-up builds from these rows.
class FunctionTest : public SurfaceTest {
protected:
    /// A `FixedConfig` row: the asset, its type codes, parameters and music, each list joined by ','.
    static Json Row(std::int64_t id, const std::string& type, const std::string& casetype, const std::string& music) {
        return {{"Id", id}, {"type", type}, {"casetype", casetype}, {"music", music}};
    }

    /// Loads the configuration with these case rows, adds the manager and lets it build its table.
    void LoadCases(const std::vector<Json>& rows) {
        std::string text;
        for (const Json& row : rows) text += row.dump() + '\n';
        Texts tables{{"FixedConfig", text}};
        for (const char* name : {"DressConfig", "GiftConfig", "HairConfig", "ReplaceConfig", "Stock2FinishedProduct",
                                 "SynthesisConfig", "UnitConfig"}) {
            tables.try_emplace(name);
        }
        Install("config.vbundle", HolderBundle("Config", tables));
        StartUp();
        Await(Game::Scene().AddComponent<ConfigComponent>().OnAwake());
        functions = Game::Scene().AddComponent<FunctionManager>();
        RunFrames(1);
    }

    /// A unit placed in the room with its asset's cases, listed among the live function units.
    FunctionCompent& PlaceWithCases(std::int64_t id, Vec3 at = Vec3(0)) {
        Unit& unit = Place(id, at);
        FunctionCompent& function = unit.Entity().GetOrAddComponent<FunctionCompent>();
        function.Initialized(functions->Data.at(id));
        functions->CaseGame.push_back(function);
        return function;
    }

    Ref<FunctionManager> functions;
};

/// A lone function unit with its parts: a picture with the touch collider under it, a skeletal effect, a particle
/// template and child parts; its presentation data is set before it wakes, as a template's would be.
class DeviceTest : public EngineTest {
protected:
    DeviceTest() {
        Object& device = Object::Create("device", Object::Create("room"));
        device.SetActive(false);
        sprite = Object::Create("sprite", device);
        sprite->AddComponent<SpriteRenderer>();
        drag = Object::Create("drag", *sprite);
        drag->AddComponent<BoxCollider2D>().SetSize({1, 1});
        Object& effect = Object::Create("effect", device);
        skeleton = effect.AddComponent<SkeletonAnimation>();
        skeleton->skeleton = fixture::LoadAsset<SkeletonData>(R"({"animations": [
            {"name": "first", "seconds": 1.5}, {"name": "on", "seconds": 1}, {"name": "grow", "seconds": 0.4},
            {"name": "off", "seconds": 1}]})");
        particles = Object::Create("particles", device);
        Object& particlePoint = Object::Create("particle point", device);
        particlePoint.SetLocalPosition({0.5f, 1, 0});
        sprites = device.AddComponent<FunctionSprite>();
        sprites->ParticalGame = particles;
        sprites->ParticalPosition = particlePoint;
        for (int i = 0; i < 3; ++i) {
            Object& child = Object::Create("child " + std::to_string(i), device);
            child.SetLocalPosition({static_cast<float>(i), 2, 0});
            child.AddComponent<SpriteRenderer>();
            sprites->AllChildGame.push_back(child);
        }
        NamedReferences& parts = device.AddComponent<NamedReferences>();
        parts.data.push_back({"sprite", sprite});
        parts.data.push_back({"drag", drag});
        function = device.AddComponent<FunctionCompent>();
        device.SetActive(true);
    }

    Object& Device() const { return function->Entity(); }
    bool EffectShown() const { return skeleton->Entity().IsActiveSelf(); }
    std::string Playing() const {
        const std::shared_ptr<TrackEntry> entry = skeleton->Current(0);
        return entry ? entry->name : "";
    }
    bool DragUnderSprite() const { return drag->Parent() == sprite; }

    Ref<Object> sprite, drag, particles;
    Ref<SkeletonAnimation> skeleton;
    Ref<FunctionSprite> sprites;
    Ref<FunctionCompent> function;
};

}  // namespace rt
