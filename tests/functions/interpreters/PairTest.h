#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../FunctionTest.h"
#include "engine/scene/Scene.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "functions/cases/FunctionRule.h"
#include "functions/devices/FunctionSprite.h"
#include "functions/helpers/ActionCase.h"

namespace rt {

/// The room of the case tests with what the pair cases reach for: the effects, the smoke, the tilt, and templates
/// that each test makes for itself.
class PairTest : public FunctionTest {
protected:
    static constexpr const char* kSmoke = "ParticalEffect/Smoke";

    PairTest() {
        BundleWriter resources;
        resources.Add("text:GlobalProto", {{"text", R"({"AssetBundleServerUrl": "http://none/"})"}});
        resources.Add(
            "template:KV",
            {{"name", "KV"},
             {"components",
              {{{"class", "NamedReferences"}, {"data", {{{"key", "GlobalProto"}, {"value", "text:GlobalProto"}}}}}}}});
        resources.List("KV", "template:KV");
        resources.Add("template:smoke", {{"name", "Smoke"}, {"components", {{{"class", "ParticleSystem"}}}}});
        resources.List(kSmoke, "template:smoke");
        Install(resources::kFileName, resources.Bytes());

        BundleWriter effects;
        effects.Add("skeleton:sparkle", {{"animations", {{{"name", "pop"}, {"seconds", 1}}}}});
        effects.Add(
            "template:sparkle",
            {{"name", kSparkle}, {"components", {{{"class", "SkeletonAnimation"}, {"skeleton", "skeleton:sparkle"}}}}});
        effects.Add("template:EffectsManager",
                    {{"name", "EffectsManager"},
                     {"components",
                      {{{"class", "NamedReferences"},
                        {"data", {{{"key", Effect::kSparkle}, {"value", "template:sparkle"}}}}}}}});
        Install("effectsmanager.vbundle", effects.List("EffectsManager", "template:EffectsManager").Bytes());
    }

    /// Loads these case rows and brings up the managers that the cases use.
    void Start(const std::vector<Json>& rows) {
        LoadCases(rows);
        Await(Game::Scene().AddComponent<EffectsManager>().OnAwake());
        Game::Scene().AddComponent<ActionCase>();
    }

    /// A template of the catalogue, with its own picture; `type` is its kind.
    static Object& Template(std::int64_t id, int type = 0, Vec2 size = {1, 1}) {
        Object& root = MakeTemplate(id, type, size);
        PictureOf(root)->sprite = CreateAsset<Sprite>("picture " + std::to_string(id));
        UnitsAll::Inst->AllGame[id] = root;
        return root;
    }

    /// Adds a child object to a template and lists it among the template's parts.
    static Object& AddPart(Object& unitTemplate, const std::string& key, Vec3 at = Vec3(0)) {
        Object& part = Object::Create(key, unitTemplate);
        part.SetLocalPosition(at);
        unitTemplate.GetComponent<NamedReferences>()->data.push_back({key, &part});
        return part;
    }

    /// The template's presentation data, with child points at these places.
    static FunctionSprite& Presentation(Object& unitTemplate, const std::vector<Vec3>& childPoints = {}) {
        FunctionSprite& sprites = unitTemplate.GetOrAddComponent<FunctionSprite>();
        for (std::size_t i = 0; i < childPoints.size(); ++i) {
            Object& point = Object::Create("point " + std::to_string(i), unitTemplate);
            point.SetLocalPosition(childPoints[i]);
            sprites.AllChildGame.push_back(point);
        }
        return sprites;
    }

    static Ref<SpriteRenderer> PictureOf(const Object& unit) {
        return unit.GetComponent<NamedReferences>()->Get<SpriteRenderer>("sprite");
    }
    static Ref<Object> PartOf(const Object& unit, const std::string& key) {
        return unit.GetComponent<NamedReferences>()->Get<Object>(key);
    }
    static Ref<SpriteRenderer> PartRendererOf(const Object& unit, const std::string& key) {
        return unit.GetComponent<NamedReferences>()->Get<SpriteRenderer>(key);
    }
    static Ref<Sprite> PictureOfTemplate(std::int64_t id) { return PictureOf(TemplateOf(id))->sprite; }

    /// As a dragged frame does: the first pair of cases that links the two units plays. False when none does.
    bool Hover(Object& dragged, Object& touched) { return Meet(dragged, touched, TriggerType::kDrag); }
    /// As a drop does with the unit below the dropped one.
    bool DropOn(Object& dropped, Object& below) { return Meet(dropped, below, TriggerType::kDragEnd); }

    bool Meet(Object& dragged, Object& touched, TriggerType type) {
        const auto pair = functions->IsTargetID(AssetOf(dragged), AssetOf(touched));
        if (pair) functions->Play(dragged, pair->CaseClick, touched, pair->TargetCase, type);
        return pair.has_value();
    }

    /// As a landing on a receptacle does; whether the case keeps the dropped unit, so that it is not laid down.
    bool Land(Object& dropped, Object& target) {
        const std::optional<int> receptacle = functions->GetCase(target);
        EXPECT_TRUE(receptacle) << target.Name() << " is no receptacle";
        if (!receptacle) return false;
        functions->Play(dropped, *receptacle, target, Case::kNone, TriggerType::kDragEnd);
        return FunctionRule::LayDownState(*receptacle);
    }

    static std::int64_t AssetOf(const Object& unit) { return unit.GetComponent<Item>()->assetId; }
    bool IsLive(const Object& unit) const { return static_cast<bool>(manager->Get(unit.EngineId())); }
    /// The live units of that template.
    int CountLive(std::int64_t id) const {
        int count = 0;
        for (const Ref<Unit>& unit : manager->GetAll()) count += unit->GetItem()->assetId == id;
        return count;
    }
    /// Objects of that name that are shown.
    static int CountShown(std::string_view name) {
        int count = 0;
        for (const Ref<Object>& object : Scene::Current().Root().Subtree()) {
            count += object->Name() == name && object->IsActiveInHierarchy();
        }
        return count;
    }

    static constexpr const char* kSparkle = "sparkle";
};

}  // namespace rt
