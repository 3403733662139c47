#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Feed.h"
#include "engine/render/Camera.h"
#include "framework/core/Init.h"
#include "framework/fx/EffectsManager.h"
#include "functions/FunctionTest.h"
#include "functions/cases/FunctionRule.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/TouchEvent.h"

namespace rt {

/// A room in the game's own scene, where touch acts, under a camera that shows the origin in the middle at 100
/// pixels to the unit; the touch picker, the record of the dragged unit, and the effects that cases play ("fx-ID",
/// each a second long).
/// A test loads its case rows with `Start`, builds its templates with `Template` and places units with cases.
class OwnCaseTest : public FunctionTest {
protected:
    OwnCaseTest() {
        Scene& scene = Scene::Current();
        for (const Ref<Object>& object : scene.Root().Children()) scene.KeepAcrossLoads(*object);
        scene.Load(Init::kSceneName, scene.NewTemplate(Init::kSceneName));
        Install("effectsmanager.vbundle", EffectsBundle());
        Install(resources::kFileName, ResourcesBundle());
        camera = Object::Create("camera").AddComponent<Camera>();
        touch = Game::Scene().AddComponent<TouchEvent>();
        dragged = Game::Scene().AddComponent<OperationUnitComponent>();
    }

    /// The configuration with these case rows, and the effects.
    void Start(const std::vector<Json>& rows) {
        LoadCases(rows);
        const Ref<EffectsManager> effects = Game::Scene().AddComponent<EffectsManager>();
        Await(effects->OnAwake());
    }

    /// A template in the catalogue, as the content library makes one: a picture, and a touch collider of `size`
    /// above its foot.
    Object& Template(std::int64_t id, int type = 0, Vec2 size = {0.6f, 0.4f}) {
        Object& unitTemplate = MakeTemplate(id, type, size);
        UnitsAll::Inst->AllGame[id] = unitTemplate;
        return unitTemplate;
    }

    /// Presentation data with that many child parts, each with a picture, and a skeletal effect with these
    /// animations, each lasting a second.
    static FunctionSprite& Presentation(Object& unitTemplate, int childParts = 0,
                                        const std::vector<std::string>& animations = {}) {
        FunctionSprite& sprites = unitTemplate.AddComponent<FunctionSprite>();
        for (int index = 0; index < childParts; ++index) {
            Object& child = Object::Create("child " + std::to_string(index), unitTemplate);
            child.AddComponent<SpriteRenderer>();
            sprites.AllChildGame.push_back(child);
        }
        if (animations.empty()) return sprites;
        Json list = Json::array();
        for (const std::string& name : animations) list.push_back({{"name", name}, {"seconds", 1}});
        Object& effect = Object::Create("effect", unitTemplate);
        effect.AddComponent<SkeletonAnimation>().skeleton =
            fixture::LoadAsset<SkeletonData>(Json{{"animations", list}}.dump());
        return sprites;
    }

    /// The units of that template in the room, active or not, in registration order.
    std::vector<Ref<Unit>> UnitsOf(std::int64_t id) const {
        std::vector<Ref<Unit>> found;
        for (const Ref<Unit>& unit : manager->GetAll()) {
            if (unit && unit->assetId == id) found.push_back(unit);
        }
        return found;
    }

    /// The effects of that id now playing.
    static std::vector<Ref<Object>> Playing(const std::string& id) {
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& object : GameObjectPool::Parent().Children()) {
            if (object->IsActiveInHierarchy() && object->Name() == "fx-" + id) found.push_back(object);
        }
        return found;
    }

    static void Play(FunctionCompent& state, int caseNumber, TriggerType moment) {
        FunctionRule::FunctionScriptPut(state.Entity(), caseNumber, moment);
    }

    static Object& Part(const Object& unit, const std::string& key) {
        return *unit.GetComponent<NamedReferences>()->Get<Object>(key);
    }

    /// A finger, in world units.
    void Press(Vec2 world) {
        input::feed::FingerDown(0, camera->WorldToScreen({world, 0}));
        RunFrames();
    }
    void Slide(Vec2 world) {
        input::feed::FingerMove(0, camera->WorldToScreen({world, 0}));
        RunFrames();
    }
    void Lift() {
        input::feed::FingerUp(0);
        RunFrames();
    }

    /// An animator below the unit that toggles between the states "0" and "1", each half a second, on a picture
    /// of its own: a dispenser's liquid, a cupboard's doors.
    static Object& Animated(Object& unitTemplate) {
        Object& animated = Object::Create("animated", unitTemplate);
        animated.AddComponent<SpriteRenderer>();
        animated.AddComponent<Animator>().data = fixture::LoadAsset<AnimatorData>(
            R"({"defaultState": "0", "states": [{"name": "0", "seconds": 0.5}, {"name": "1", "seconds": 0.5}]})");
        return animated;
    }

    /// The pictures below "Picture/" in the built-in resources.
    static constexpr const char* kPictures[] = {"拍立得照片1", "拍立得照片2", "拍立得照片3", "拍立得照片4",
                                                "拍立得照片5", "shell",       "star",        "moon"};

    Ref<Camera> camera;
    Ref<TouchEvent> touch;
    Ref<OperationUnitComponent> dragged;  ///< The record of the unit being dragged.

private:
    static constexpr float kEffectSeconds = 1;

    /// The global settings and the pictures, each named as it is listed.
    static std::string ResourcesBundle() {
        BundleWriter writer;
        writer.Add("text:GlobalProto", {{"text", R"({"AssetBundleServerUrl": "http://none/"})"}});
        writer.Add(
            "template:KV",
            {{"name", "KV"},
             {"components",
              {{{"class", "NamedReferences"}, {"data", {{{"key", "GlobalProto"}, {"value", "text:GlobalProto"}}}}}}}});
        writer.List("KV", "template:KV");
        for (const std::string name : kPictures) {
            writer.Add("sprite:" + name, {{"size", {10, 10}}});
            writer.List("Picture/" + name, "sprite:" + name);
        }
        return writer.Bytes();
    }

    static std::string EffectsBundle() {
        BundleWriter writer;
        Json table = {{"class", "NamedReferences"}, {"data", Json::array()}};
        for (const char* id : {"1002", "1009", "1016", "1044", "1054", "1055"}) {
            const std::string name = std::string("fx-") + id;
            writer.Add("skeleton:" + name, {{"animations", {{{"name", "pop"}, {"seconds", kEffectSeconds}}}}});
            writer.Add(
                "template:" + name,
                {{"name", name}, {"components", {{{"class", "SkeletonAnimation"}, {"skeleton", "skeleton:" + name}}}}});
            table["data"].push_back({{"key", id}, {"value", "template:" + name}});
        }
        writer.Add("template:EffectsManager", {{"name", "EffectsManager"}, {"components", Json::array({table})}});
        return writer.List("EffectsManager", "template:EffectsManager").Bytes();
    }
};

}  // namespace rt
