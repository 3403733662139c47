#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/Types.h"
#include "behaviours/ski/SkiBackgroundComponent.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/rooms/AssetIds.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

constexpr float kHalfHeight = 3.75f;  ///< Of the room, and of the screen, in world units.
constexpr float kTolerance = 0.01f;
constexpr int kShots = 6;
constexpr int kProbes = 5;                             ///< Points tried across a touch area, either way.
constexpr Color kNight{0.2007f, 0.5833f, 0.7736f, 1};  ///< The global light after dark.
constexpr const char* kRoomTable = "SceneManager";

/// How far a room pans: most are 40 units wide and level; a sloping one follows its slope up and down.
struct Panning {
    float width = 40;
    bool slopes = false;
};

/// A shipped room, built from its definition's lines as a loaded room stands before anyone touches it.
class RoomLookTest : public RenderTest {
protected:
    struct Placed {
        Ref<Object> unit;
        Json line;
        Ref<Object> surface;  ///< What carries it, if anything.
    };

    RoomLookTest() {
        engine->Settings().packagedDataDir = FindPackagedData();
        RegisterTypes(TypeRegistry::Current());
        Game::Scene().AddComponent<ResourcesComponent>();
        Await(BundleHelper::DownloadBundle());
    }

    /// Every unit under a root that draws as one block, carried ones on their surfaces, as the room loader leaves them.
    void Build(const std::string& room) {
        const auto& rooms = *Await(BundleHelper::LoadAsset<Object>(kRoomTable))->GetComponent<NamedReferences>();
        const auto& templates = *Await(BundleHelper::LoadAsset<Object>(room))->GetComponent<NamedReferences>();
        root = Object::Create("rootScene");
        root->AddComponent<SortingGroup>();

        std::map<std::string, Ref<Object>> surfaces;
        for (const std::string& text : Split(rooms.Get<TextAsset>(room)->text, '\n')) {
            Json line = Json::parse(text);
            const std::string id = line["assetID"].dump();
            ASSERT_TRUE(templates.ContainsKey(id)) << "the bundle lacks " << id;
            Object& unit = Instantiate(*templates.GetObject(id).As<Object>(), root);
            unit.SetLocalPosition(VectorOf(line["position"]));
            unit.SetLocalEulerAngles(VectorOf(line["rotation"]));
            unit.SetLocalScale(VectorOf(line["scale"]));
            const std::vector<Ref<Object>> own = SurfacesOf(unit);
            for (size_t i = 0; i < own.size() && i < line["AllPlat"].size(); ++i) {
                surfaces[line["AllPlat"][i]["plat"]] = own[i];
            }
            placed.push_back({&unit, std::move(line)});
        }
        for (Placed& thing : placed) {
            if (const Json& id = thing.line["parentPlatInstanceID"]; !id.is_null()) {
                const std::string surface = id;
                ASSERT_TRUE(surfaces.contains(surface)) << "no surface " << surface << " for " << thing.unit->Name();
                thing.surface = surfaces[surface];
                thing.unit->SetParent(thing.surface);
            }
        }
    }

    static Vec3 VectorOf(const Json& xyz) {
        return {xyz["x"].get<float>(), xyz["y"].get<float>(), xyz["z"].get<float>()};
    }

    /// In the order in which room lines list their ids.
    static std::vector<Ref<Object>> SurfacesOf(Object& unit) {
        const Ref<NamedReferences> table = unit.GetComponent<NamedReferences>();
        if (!table->ContainsKey("Platform")) return {};
        std::vector<Ref<Object>> found;
        for (const Ref<Object> node : table->GetObject("Platform").As<Object>()->Subtree()) {
            if (node->GetLayer() == Layer("Platform")) found.push_back(node);
        }
        return found;
    }

    /// Whether a finger can take the unit: somewhere in its touch area, no touch area drawn after it lies over it.
    bool Reachable(const Object& unit) const {
        struct Area {
            Bounds bounds;
            Ref<Object> unit;
        };
        std::vector<Area> frontToBack;  // Later in the hierarchy takes a touch first.
        for (const Ref<Object> node : root->Subtree(Inactive::kSkip)) {
            if (node->Name() == "drag" && node->GetComponent<Collider2D>()) {
                frontToBack.insert(frontToBack.begin(),
                                   {node->GetComponent<Collider2D>()->WorldBounds(), node->Parent()});
            }
        }
        const Bounds own = unit.GetComponent<NamedReferences>()->Get<Collider2D>("drag")->WorldBounds();
        for (int column = 0; column < kProbes; ++column) {
            for (int row = 0; row < kProbes; ++row) {
                const Vec2 share(float(column) + 0.5f, float(row) + 0.5f);
                const Vec2 point = own.min + share / float(kProbes) * own.Size();
                const auto taker =
                    std::ranges::find_if(frontToBack, [&](const Area& area) { return area.bounds.Contains(point); });
                if (taker != frontToBack.end() && taker->unit.Get() == &unit) return true;
            }
        }
        return false;
    }

    /// Whether a point lies on the room's floor, or just at its edge.
    bool OnFloor(Vec3 at) const {
        for (const Ref<Object> node : root->Subtree(Inactive::kSkip)) {
            const Ref<Collider2D> floor =
                node->GetLayer() == Layer("Floor") ? node->GetComponent<Collider2D>() : nullptr;
            if (!floor) continue;
            for (const float nudge : {0.f, kTolerance, -kTolerance}) {
                if (floor->OverlapPoint({at.x, at.y + nudge})) return true;
            }
        }
        return false;
    }

    /// The height that the screen's middle shows with the screen's middle at `x`: the room climbs and falls with its
    /// slope as the panning does.
    float ViewHeight(float x, float halfWidth) const {
        if (!panning.slopes) return 0;
        const float span = panning.width - 2 * halfWidth;
        const float process = std::clamp((x - halfWidth) / span, 0.f, 1.f);
        // The room's root goes the other way from the screen, and stands at the summit's edge at that share of it.
        const float summitX = -(halfWidth + SkiBackgroundComponent::kSummitUntil * span);
        const float rootY = SkiBackgroundComponent::Slope({-x, 0, 0}, process, summitX).y;
        return -std::clamp(rootY, SkiBackgroundComponent::kLowest, SkiBackgroundComponent::kHighest);
    }

    /// Checks that everything stands on something and shows on the screen with the room panned to it, and takes shots
    /// from one end of the room to the other, by day and by night.
    void Look(const std::string& room, Panning shape = {}) {
        panning = shape;
        Build(room);
        ASSERT_FALSE(HasFatalFailure());
        RunFrames();

        Camera& camera = AddCamera();
        const float halfWidth = camera.orthographicSize * screen::Width() / screen::Height();
        for (const Placed& thing : placed) {
            const Object& unit = *thing.unit;
            const std::string name = unit.Name() + " at " + ToText(unit.Position());
            const Ref<NamedReferences> table = unit.GetComponent<NamedReferences>();
            if (!table->ContainsKey("drag")) continue;  // Flat on the floor, or the walls.
            const Bounds body = table->Get<Collider2D>("drag")->WorldBounds();
            const float middle =
                ViewHeight(std::clamp(body.Center().x, halfWidth, panning.width - halfWidth), halfWidth);
            const Bounds inside{{0, middle - kHalfHeight}, {panning.width, middle + kHalfHeight}};
            EXPECT_TRUE(inside.Contains(body.min) && inside.Contains(body.max)) << name << " sticks out of the room";
            if (thing.line["isDrag"]) {
                EXPECT_TRUE(Reachable(unit)) << name << " is covered by what stands in front";
            }
            if (thing.surface && AssetId::IsCharacter(thing.line["assetID"].get<std::int64_t>())) {
                // A sitter's arms and legs reach past the seat: the seat holds its middle.
                const Bounds surface = thing.surface->GetComponent<Collider2D>()->WorldBounds();
                EXPECT_TRUE(surface.min.x <= unit.Position().x && unit.Position().x <= surface.max.x)
                    << name << " sits beside its seat";
            } else if (thing.surface) {
                const Bounds surface = thing.surface->GetComponent<Collider2D>()->WorldBounds();
                EXPECT_GE(body.min.x, surface.min.x - kTolerance) << name << " overhangs the left of its surface";
                EXPECT_LE(body.max.x, surface.max.x + kTolerance) << name << " overhangs the right of its surface";
            } else if (thing.line["isDrag"]) {
                EXPECT_TRUE(OnFloor(unit.Position())) << name << " does not stand on the floor";
            }
        }

        const auto shootAlong = [&] {
            for (int shot = 0; shot < kShots; ++shot) {
                const float x = halfWidth + (panning.width - 2 * halfWidth) * shot / (kShots - 1);
                camera.Entity().SetPosition({x, ViewHeight(x, halfWidth), -500});
                Shoot();
            }
        };
        shootAlong();
        Light2D& night = Object::Create("night").AddComponent<Light2D>();
        night.type = LightType::kGlobal;
        night.color = kNight;
        shootAlong();
    }

    Ref<Object> root;
    std::vector<Placed> placed;
    Panning panning;
};

TEST_F(RoomLookTest, Home) { Look("home"); }
TEST_F(RoomLookTest, Restaurant) { Look("restaurant"); }
TEST_F(RoomLookTest, Shop) { Look("shop"); }
TEST_F(RoomLookTest, Salon) { Look("salon"); }
TEST_F(RoomLookTest, Dentist) { Look("dentist"); }
TEST_F(RoomLookTest, Laboratory) { Look("laboratory"); }
TEST_F(RoomLookTest, Garden) { Look("garden"); }
TEST_F(RoomLookTest, Station) { Look("station"); }
TEST_F(RoomLookTest, Theatre) { Look("theatre"); }
TEST_F(RoomLookTest, Sports) { Look("sports"); }
TEST_F(RoomLookTest, School) { Look("school"); }
TEST_F(RoomLookTest, Ski) { Look("ski", {.width = 65, .slopes = true}); }

}  // namespace
}  // namespace rt
