/*
 * Checks how JSON text becomes a template, how a template is copied into the scene, and how a
 * whole scene is loaded from one. The fixture registers Gadget and creates one template, "shared";
 * its Load helper parses the text with a resolver that knows only that name. Gadget notes at
 * creation what its partner held, which shows whether references and fields were in place by then.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Loading.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

namespace rt {

class Gadget final : public Component {
public:
    int size = 7;
    Color tint;
    std::vector<Ref<Object>> parts;
    Ref<Gadget> partner;
    int partnerSizeAtCreation = 0;

    // The names given here are the JSON keys and also turn up in failures such as "Gadget.size:
    // expected a whole number".
    void Fields(FieldVisitor& field) override {
        field("size", size);
        field("tint", tint);
        field("parts", parts);
        field("partner", partner);
    }

private:
    void OnCreate() override { partnerSizeAtCreation = partner ? partner->size : 0; }
};

namespace {

class Templates : public EngineTest {
protected:
    Templates() { TypeRegistry::Current().Add<Gadget>(); }

    Object& Load(const char* text) {
        AssetResolver resolver;
        // Null for every other name is what makes "template:gone" fail as a missing template.
        resolver.asset = [this](auto, std::string_view name) { return name == "shared" ? Ref(shared) : nullptr; };
        return LoadTemplate(Json::parse(text), resolver);
    }

    Object& shared = Scene::Current().NewTemplate("shared");
};

TEST_F(Templates, ACopyPointsIntoItselfAndWakesWithEveryFieldSet) {
    Object& original = Load(R"({"name": "toy", "position": [1, 2, 3],
        "components": [{"class": "Gadget", "tint": "#ff0000", "parts": ["#arm", "template:shared"], "partner": "#arm"}],
        "children": [{"name": "arm", "layer": "Drag", "components": [{"class": "Gadget", "size": 3, "enabled": false}]}]})");
    EXPECT_EQ(original.GetComponent<Gadget>()->partnerSizeAtCreation, 0) << "a template never wakes";

    Object& copy = Instantiate(original);
    const Ref<Gadget> gadget = copy.GetComponent<Gadget>();
    EXPECT_TRUE(Near(copy.Position(), {1, 2, 3}));
    EXPECT_EQ(gadget->size, 7);
    EXPECT_EQ(gadget->tint, (Color{1, 0, 0, 1}));
    // "#arm" now means the copy's own child, while "template:shared" still points at the one
    // shared template, which is not copied.
    EXPECT_EQ(gadget->parts, (std::vector{copy.Find("arm"), Ref(shared)}));
    EXPECT_EQ(&gadget->partner->Entity(), &copy.Child(0));
    // The arm's size of 3 was set before this OnCreate ran. An unset partner would have given 0,
    // and one still waiting for its fields 7.
    EXPECT_EQ(gadget->partnerSizeAtCreation, 3);
    EXPECT_FALSE(gadget->partner->IsEnabled());
    EXPECT_EQ(copy.Child(0).GetLayer(), Layer("Drag"));
}

TEST_F(Templates, AMistakeIsRefusedWithItsKey) {
    // 4294967296 is 2 to the power of 32, so it is whole but too large for a 32-bit int. List
    // positions count from 0: in ["#", "#leg"] the "#" is accepted and "parts[1]" names the "#leg"
    // that leads nowhere.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": [{"class": "Gizmo"}]})", "unknown component \"Gizmo\""},
        {R"({"positon": [0, 0, 0]})", "unknown field \"positon\""},
        {R"({"children": [{"name": "arm", "components": [{"class": "Gadget", "sise": 1}]}]})",
         "#arm Gadget: unknown field \"sise\""},
        {R"({"components": [{"class": "Gadget", "size": 1.5}]})", "Gadget.size: expected a whole number"},
        {R"({"components": [{"class": "Gadget", "size": 4294967296}]})", "Gadget.size: the number does not fit"},
        {R"({"components": [{"class": "Gadget", "parts": ["#", "#leg"]}]})", "parts[1]: dangling reference"},
        {R"({"components": [{"class": "Gadget", "parts": ["template:gone"]}]})", "missing template \"gone\""},
        {R"({"components": [{"class": "Gadget", "partner": "template:shared"}]})", "is no Gadget"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT(FailureOf([&, text = text] { Load(text); }), testing::HasSubstr(message));
    }
}

TEST_F(Templates, LoadingASceneReplacesAllButWhatIsKept) {
    Scene& scene = Scene::Current();
    const Ref<Object> old = Object::Create("old"), kept = Object::Create("kept");
    scene.KeepAcrossLoads(*kept);
    // The partner of "a" is named before "b" appears in the text, so references cannot be settled
    // while objects are still being read.
    scene.Load("Yard", Load(R"({"children": [{"name": "a", "components": [{"class": "Gadget", "partner": "#b"}]},
                                             {"name": "b", "components": [{"class": "Gadget"}]}]})"));
    EXPECT_EQ(scene.Name(), "Yard");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(scene.Root().Find("a")->GetComponent<Gadget>()->partner->Entity().Name(), "b");
    // Children of the template's root end up at the top of the scene, where Parent() is null.
    EXPECT_FALSE(scene.Root().Find("b")->Parent());
}

}  // namespace
}  // namespace rt
