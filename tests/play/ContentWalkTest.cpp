// Walks the shipped content as a player would meet it: every room entered, every thing that can be carried taken up,
// and the rooms, templates and cases counted against what a finished town needs.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Types.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Pointer.h"
#include "framework/core/SaveFolder.h"
#include "framework/rooms/SceneHelper.h"
#include "framework/rooms/WolrdMoveComponent.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "functions/cases/FunctionDataSerialization.h"
#include "functions/cases/FunctionRule.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/drag/OperationUnitComponent.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/touch/ObjectStateComponent.h"
#include "interaction/touch/TouchEvent.h"
#include "play/ShippedData.h"
#include "play/ShippedRoomTest.h"

namespace rt {
namespace {

using shipped::Json;

const std::vector<std::string> kRooms = {"home",       "restaurant", "shop",   "salon",   "garden",  "dentist",
                                         "laboratory", "ski",        "sports", "theatre", "station", "school"};

/// The error lines that a new game writes as its first room opens, each once: the path of the save folder, which is
/// made then, and that it holds no drawer, characters or outfits yet. Any other error line is a fault.
std::vector<std::string> NewGamesErrors() {
    using Morvel::SceneHelper;
    return {SaveFolder(),
            "load error: File " + SceneHelper::GetDataPath(SceneHelper::kDrawerKey) + " could not be found",
            "load error: playerData " + SceneHelper::GetDataPath(SceneHelper::kPlayerDataKey) + " could not be found",
            "load error: humanData " + SceneHelper::GetDataPath(SceneHelper::kHumanDataKey) + " could not be found"};
}

/// What a room must show on a first visit.
constexpr int kLeastVisible = 80, kLeastPickable = 50, kLeastAnswering = 12, kLeastCharacters = 2;
constexpr int kLeastItemTemplates = 500;
constexpr const char* kGroupedCatalogue = "template:catalogue/grouped";

/// Classes that only show, hold or sound a unit: a unit with no other answers no touch of its own.
const std::set<std::string> kPassiveClasses = {"SpriteRenderer",
                                               "BoxCollider2D",
                                               "CircleCollider2D",
                                               "PolygonCollider2D",
                                               "NamedReferences",
                                               "Item",
                                               "ItemStateComponent",
                                               "PlatformComponent",
                                               "UnitPlatformComponent",
                                               "AudioSource",
                                               "IndexComponent",
                                               "SortingGroup",
                                               "SpriteMask",
                                               "LineRenderer",
                                               "TextMesh",
                                               "BackgroundComponent",
                                               "BackgroundSkyComponent",
                                               "LuminComponent",
                                               "AutoSwingComponent",
                                               "Animator",
                                               "SkeletonAnimation",
                                               "ParticleSystem",
                                               "WobbleComponent",
                                               "FarBackComponent",
                                               "SunMoonComponent",
                                               "Camera",
                                               "CameraComponent",
                                               "SkiBackgroundComponent",
                                               "RestaurantBackgroundComponent"};

/// Around a point that a finger presses, in world units.
constexpr Vec2 kFingertip[] = {{0, 0}, {-0.04f, 0}, {0.04f, 0}, {0, -0.04f}, {0, 0.04f}};
constexpr int kProbes = 8;              ///< Points tried across a touch area, either way.
constexpr std::uint8_t kInked = 128;    ///< The least alpha of a texel that shows.
constexpr float kEdge = 10;             ///< Pixels from a side of the screen that a finger can still press.
constexpr float kLongestPickUp = 1.5f;  ///< Seconds.

/// What a room shows on a first visit.
struct Census {
    int visible = 0, pickable = 0, answering = 0, characters = 0, seats = 0, surfaces = 0;
};

class ContentWalkTest : public ShippedRoomTest, public testing::WithParamInterface<std::string> {
protected:
    ContentWalkTest() : ShippedRoomTest(GetParam()) {}

    static std::vector<Ref<Unit>> UnitsInRoom() {
        std::vector<Ref<Unit>> found;
        for (const Ref<Unit>& unit : UnitManager::Inst->GetAll()) {
            if (unit && unit->Entity().IsActiveInHierarchy() && unit->Entity().IsWithin(GameObjectRoot::RootScene()))
                found.push_back(unit);
        }
        return found;
    }

    static bool IsCarriable(const Unit& unit) {
        const Ref<ItemStateComponent> state = unit.GetComponent<ItemStateComponent>();
        return state && state->isSceneDrag && !state->isNotTouch && unit_parts::DragCollider(unit.Entity());
    }

    static Census Count() {
        std::set<std::int64_t> withCases, combining;
        for (const Json& row : shipped::TableRows("FixedConfig")) {
            const std::string type = row.value("type", "0");
            if (type != "0" && !type.empty()) withCases.insert(row["Id"].get<std::int64_t>());
        }
        for (const Json& row : shipped::TableRows("SynthesisConfig")) {
            combining.insert(row["unitA"].get<std::int64_t>());
            combining.insert(row["unitB"].get<std::int64_t>());
        }
        Census census;
        for (const Ref<Unit>& unit : UnitsInRoom()) {
            const std::int64_t id = unit_parts::TemplateIdOf(*unit);
            const Json* stored = shipped::UnitTemplate(id);
            const std::set<std::string> classes = stored ? shipped::ClassesIn(*stored) : std::set<std::string>{};
            if (classes.contains("SpriteRenderer") || classes.contains("SkeletonAnimation")) ++census.visible;
            if (unit->GetComponent<PlayerComponent>()) {
                ++census.characters;
                continue;
            }
            if (IsCarriable(*unit)) ++census.pickable;
            const bool acts =
                std::ranges::any_of(classes, [](const std::string& c) { return !kPassiveClasses.contains(c); });
            if (acts || withCases.contains(id) || combining.contains(id)) ++census.answering;
            for (const Ref<PlatformComponent>& surface : unit->Entity().GetComponentsInChildren<PlatformComponent>()) {
                if (surface->Entity().GetComponentInParent<Unit>().Get() != unit.Get()) continue;
                ++census.surfaces;
                if (surface->SitPos) ++census.seats;
            }
        }
        return census;
    }

    /// The units that can be carried, from the one that a touch takes first where several overlap. A unit that is
    /// put down again comes to the front of its surface, so taking them in this order keeps each covered only by
    /// what covered it on the first visit.
    static std::vector<Ref<Unit>> FrontToBack(const std::vector<Ref<Unit>>& units) {
        std::vector<Ref<Collider2D>> left;
        for (const Ref<Unit>& unit : units) {
            if (IsCarriable(*unit)) left.push_back(unit_parts::DragCollider(unit->Entity()));
        }
        std::vector<Ref<Unit>> ordered;
        while (!left.empty()) {
            std::vector<Ref<Collider2D>> candidates = left;
            const Ref<Collider2D> front = TouchEvent::GetCheck(candidates);
            ordered.push_back(front->Entity().GetComponentInParent<Unit>());
            std::erase(left, front);
        }
        return ordered;
    }

    /// Whether the world point shows a texel of one of the unit's own pictures, not those of what it carries.
    bool IsInked(const Unit& unit, Vec2 point) {
        for (const Ref<SpriteRenderer>& renderer : unit.Entity().GetComponentsInChildren<SpriteRenderer>()) {
            if (!renderer->IsActiveAndEnabled() || !renderer->sprite || renderer->color.a <= 0) continue;
            if (renderer->Entity().GetComponentInParent<Unit>().Get() != &unit) continue;
            const Bounds drawn = renderer->LocalBounds();
            const Vec3 local = renderer->Entity().InverseTransformPoint({point, 0});
            Vec2 share = (Vec2(local) - drawn.min) / drawn.Size();
            if (share.x < 0 || share.y < 0 || share.x >= 1 || share.y >= 1) continue;
            if (renderer->flipX) share.x = 1 - share.x;
            if (renderer->flipY) share.y = 1 - share.y;
            const Bitmap& texels = TexelsOf(*renderer->sprite);
            if (texels.pixels.empty()) continue;
            const int x = std::min(int(share.x * float(texels.width)), texels.width - 1);
            const int y = std::min(int((1 - share.y) * float(texels.height)), texels.height - 1);
            if (texels.At(x, y).a >= kInked) return true;
        }
        return false;
    }

    const Bitmap& TexelsOf(const Sprite& sprite) {
        auto [entry, isNew] = texels_.try_emplace(&sprite);
        if (isNew) entry->second = sprite.ReadPixels();
        return entry->second;
    }

    /// A point of the world where a finger takes the unit: on its picture, in its touch area, with nothing in front.
    std::optional<Vec2> GripOf(const Unit& unit) {
        const Ref<Collider2D> drag = unit_parts::DragCollider(unit.Entity());
        const Bounds area = drag->WorldBounds();
        for (int row = 0; row < kProbes; ++row) {
            for (int column = 0; column < kProbes; ++column) {
                const Vec2 point = area.min + area.Size() * (Vec2(float(column), float(row)) + 0.5f) / float(kProbes);
                // A finger is no point: what lies around it must be the unit's too.
                const auto takes = [&](Vec2 at) {
                    if (!drag->OverlapPoint(at) || !InView(at)) return false;
                    std::vector<Ref<Collider2D>> candidates = TouchEvent::CreateCheckList({at, 0}, nullptr);
                    return TouchEvent::GetCheck(candidates) == drag;
                };
                if (IsInked(unit, point) && std::ranges::all_of(kFingertip, [&](Vec2 by) { return takes(point + by); }))
                    return point;
            }
        }
        return std::nullopt;
    }

    /// The name of the unit that a touch there takes, or "nothing".
    static std::string TakerAt(Vec2 point) {
        std::vector<Ref<Collider2D>> candidates = TouchEvent::CreateCheckList({point, 0}, nullptr);
        const Ref<Collider2D> taker = TouchEvent::GetCheck(candidates);
        const Ref<Unit> unit = taker ? taker->Entity().GetComponentInParent<Unit>() : nullptr;
        return unit ? unit->Entity().Name() + " (" + taker->Entity().Name() + ")" : "nothing";
    }

    /// Pans the room until the point is near the middle of the screen, as far as the room goes.
    static void BringIntoView(Vec2 world) {
        const float middle = Camera::Main()->ScreenToWorld({screen::Width() / 2.0f, screen::Height() / 2.0f}).x;
        WolrdMoveComponent& panning = *WolrdMoveComponent::Inst;
        panning.SetPos(panning.Pos() + Vec3(middle - world.x, 0, 0));
    }

    static bool InView(Vec2 world) {
        const Vec2 screenPoint = Camera::Main()->WorldToScreen({world, 0});
        return screenPoint.x > kEdge && screenPoint.x < float(screen::Width()) - kEdge && screenPoint.y > kEdge &&
               screenPoint.y < float(screen::Height()) - kEdge && !ui::ObjectAt(screenPoint);
    }

    /// The unit, brought into view, and a point where a finger takes it; none when something covers it there.
    std::optional<Vec2> Reach(const Unit& unit) {
        BringIntoView(unit_parts::DragCollider(unit.Entity())->WorldBounds().Center());
        RunFrames(2);
        return GripOf(unit);
    }

    /// Presses the unit there and moves a little; whether that takes it up, and what was taken. Then lets go.
    std::pair<bool, std::string> PickUp(Unit& unit, Vec2 grip) {
        const std::string name = unit.Entity().Name();
        const Vec2 screenPoint = Camera::Main()->WorldToScreen({grip, 0});
        const auto words = [](Vec2 point) {
            return std::to_string(int(point.x)) + " " + std::to_string(int(float(screen::Height()) - point.y));
        };
        Play("down " + words(screenPoint) + "\nmove " + words(screenPoint + Vec2(3, 0)) + "\n");
        const auto held = [] {
            const Ref<Unit> unit = OperationUnitComponent::Inst ? OperationUnitComponent::Inst->unit : nullptr;
            const Ref<Collider2D> drag = unit ? unit_parts::DragCollider(unit->Entity()) : nullptr;
            const Ref<ObjectStateComponent> machine = drag ? drag->GetComponent<ObjectStateComponent>() : nullptr;
            return machine && machine->Nowstate() == InputState::kDrag ? unit : nullptr;
        };
        // A folded garment is held as the hanging one, which takes its place.
        const auto isTaken = [&](const Ref<Unit>& taken) {
            return taken && (taken.Get() == &unit || !unit.Entity().IsActiveInHierarchy());
        };
        for (int frame = 0; frame < int(kLongestPickUp * 60) && !isTaken(held()); ++frame) RunFrames();
        const Ref<Unit> taken = held();
        const std::pair<bool, std::string> result{isTaken(taken), taken ? taken->Entity().Name() : "nothing"};
        Play("up\nwait 0.6\n");
        return result;
    }

    /// Starts the game again with no saves, and enters the room as on a first visit.
    void OpenAnew() {
        player.reset();
        texels_.clear();
        RestartEngine();
        for (const auto& entry : std::filesystem::directory_iterator(tempDir + "/persistent"))
            std::filesystem::remove_all(entry.path());
        Open();
    }

    std::map<const Sprite*, Bitmap> texels_;
};

TEST_P(ContentWalkTest, TheRoomOpensCleanlyAndEverythingThatCanBeCarriedCanBeTakenUp) {
    Open();
    std::vector<std::string> errors, expected = NewGamesErrors();
    for (const LogLine& line : logLines) {
        if (line.level == log::Level::kDebug) continue;
        if (const auto known = std::ranges::find(expected, line.text); known != expected.end()) {
            expected.erase(known);
        } else {
            errors.push_back(line.text);
        }
    }
    EXPECT_THAT(errors, testing::IsEmpty()) << "entering " << GetParam();

    const Census census = Count();
    std::cout << GetParam() << ": " << census.visible << " visible, " << census.pickable << " pickable, "
              << census.answering << " answering, " << census.characters << " characters, " << census.seats
              << " seats, " << census.surfaces << " surfaces\n";
    EXPECT_GE(census.visible, kLeastVisible);
    EXPECT_GE(census.pickable, kLeastPickable);
    EXPECT_GE(census.answering, kLeastAnswering);
    EXPECT_GE(census.characters, kLeastCharacters);
    EXPECT_GE(census.seats, 1);
    EXPECT_GE(census.surfaces, 2);

    // Each unit is known by its template and where it stood in the room on the first visit.
    const auto keyOf = [](const Unit& unit) {
        return std::to_string(unit.assetId) + " at " +
               ToText(GameObjectRoot::RootScene().InverseTransformPoint(unit.Position()));
    };
    std::set<std::string> done;
    for (;;) {
        bool moved = false, covered = false;
        for (const Ref<Unit>& unit : FrontToBack(UnitsInRoom())) {
            if (!unit || !unit->Entity().IsActiveInHierarchy() || done.contains(keyOf(*unit))) continue;
            const std::string key = keyOf(*unit);
            const std::optional<Vec2> grip = Reach(*unit);

            // Something that the walk has put down may cover it now: only the room as it first opens tells.
            const auto [taken, held] = grip ? PickUp(*unit, *grip) : std::pair<bool, std::string>{};
            if (!taken && moved) {
                covered = true;
                break;
            }
            done.insert(key);
            moved = true;
            if (!grip) {
                ADD_FAILURE() << key << " shows no point of its picture that a finger can take; at its middle a touch "
                              << "takes " << TakerAt(unit_parts::DragCollider(unit->Entity())->WorldBounds().Center());
            }
            if (grip && !taken)
                ADD_FAILURE() << key << " is not taken up at " << ToText(*grip) << ": the finger holds " << held;
        }
        if (!covered) break;
        OpenAnew();
    }
}

/// The shipped templates and tables, read from the packed files.
class ShippedCatalogueTest : public EngineTest {
protected:
    /// The table of a stored node's references, key by key.
    static std::vector<std::pair<std::string, Json>> ReferencesOf(const Json& node) {
        std::vector<std::pair<std::string, Json>> found;
        for (const Json& component : node.value("components", Json::array())) {
            if (component.value("class", "") != "NamedReferences") continue;
            for (const Json& entry : component.value("data", Json::array()))
                found.emplace_back(entry["key"], entry["value"]);
        }
        return found;
    }
};

/// The catalogue's groups that hold no items: characters, their hair and outfits, monsters, walls and skies, what
/// every room has, and the map's.
const std::set<std::string> kGroupsOfNoItems = {"player", "Hair", "outfits", "monster", "background", "common", "Main"};

TEST_F(ShippedCatalogueTest, ThereAreEnoughThingsToPlayWith) {
    int items = 0;
    for (const auto& [group, reference] : ReferencesOf(shipped::Assets().at(kGroupedCatalogue))) {
        if (!kGroupsOfNoItems.contains(group)) items += int(ReferencesOf(shipped::Assets().at(reference)).size());
    }
    EXPECT_GE(items, kLeastItemTemplates);
}

/// Component types that code adds to objects as the game runs, so that no template holds them, by who adds them.
const std::map<std::string, std::vector<std::string>> kAddedAtRunTime = {
    {"start-up puts them on the root object",
     {"ActionCase", "DressConfigComponent", "EffectsManager", "FunctionManager", "LoopEffectCase",
      "ObjectMoveFunctionDetection", "OperationUnitComponent", "ReplacementClothingDetection", "TimerFunction",
      "TouchEvent", "UnitManager"}},
    {"unit set-up adds them, by the unit's kind and parts",
     {"Unit", "ObjectStateRealComponent", "ObjectLayDownComponent", "UnitPlacePlatformComponent", "FoldDetection",
      "PlayerComponent", "MonsterComponent"}},
    {"the character and monster rigs build their parts themselves",
     {"FacialComponent", "HairComponent", "HandComponent", "FootComponent", "MonsterHandComponent",
      "MonsterFootComponent", "ReplacementClothingComponent"}},
    {"touch, dragging and turning add them to the unit that they move",
     {"MouseEvent", "MoveComponent", "RotationComponent", "Trigger2DEvent"}},
    {"case set-up gives them to the units that have cases",
     {"FunctionCompent", "FunctionComponent", "MustonComponent", "GifeBoxFunction", "HaircutFunction"}},
    {"the touch toggles make their one-shot halves themselves",
     {"BoOnceAnim", "BoOnceChangeSprite", "BoOnceSpriteColor"}},
    {"the base of every drop: a unit gets the ordinary drop, or its prop's own", {"ObjectDragRealComponent"}},
    {"the props of a room share them on the root object",
     {"FireHydrantComponent", "SkiTurnplateEventComponent", "TimerEventComponent"}},
    {"the map, the room panel and the room loader add them",
     {"JumpSceneComponent", "UIRoomComponent", "EditorForPlat"}},
    {"the slopes give a body to what slides, the editor adds its pointer", {"Rigidbody2D", "ColliderPointer"}},
};

/// The few component types that no player can reach: nothing adds them as the game runs, and no template holds them.
const std::map<std::string, std::string> kUnreachableTypes = {
    {"Model.BackgroundComponent",
     "the older form of a room's walls, read from templates of old; the shipped walls "
     "are of the newer form"},
    {"MaskComponent", "a marker that no game rule reads"},
    {"BoRegByColid", "a marker that no game rule reads"},
    {"TreeComponent", "it attaches a graph of steps to a unit, and nothing starts one"},
    {"ColliderPoints",
     "it measures how wide a unit stands when a surface turns it, and the table turns nothing on any surface"},
};

TEST_F(ShippedCatalogueTest, EveryComponentTypeIsHeldBySomeTemplate) {
    RegisterTypes(TypeRegistry::Current());
    std::set<std::string> held;
    for (const auto& [id, stored] : shipped::Assets()) {
        if (id.starts_with("template:")) held.merge(shipped::ClassesIn(stored));
    }
    std::set<std::string> excused;
    for (const auto& [why, types] : kAddedAtRunTime) {
        for (const std::string& type : types) {
            EXPECT_FALSE(held.contains(type)) << type << " is held after all, though " << why;
            excused.insert(type);
        }
    }
    for (const auto& [type, why] : kUnreachableTypes) {
        EXPECT_FALSE(held.contains(type)) << type << " is held after all, though " << why;
        EXPECT_FALSE(excused.contains(type)) << type << " is both added at run time and out of reach";
        excused.insert(type);
    }
    std::vector<std::string> unheld;
    for (const std::string& type : TypeRegistry::Current().ComponentNames()) {
        if (!held.contains(type) && !excused.contains(type)) unheld.push_back(type);
    }
    EXPECT_THAT(unheld, testing::IsEmpty());
}

/// Cases that the interpreters play and no shipped row names, each with why.
const std::map<int, std::string> kUnusedCases = {
    // The case works the pair that it knows by id, the home's sofa bed and its bed, which SofaBedSpecial already
    // swaps at the same tap: named there, the case finds the swap's animation playing and stops, or, run first,
    // unfolds the bed 22 px lower than the swap folds it back from.
    {Case::kSofaBed, "a sofa bed unfolding when tapped: the home's sofa bed already swaps with its bed at a tap"},
};

TEST_F(ShippedCatalogueTest, EveryCaseThatShowsIsNamedBySomeRow) {
    std::set<std::pair<int, int>> named;  // Kind and number.
    for (const Json& row : shipped::TableRows("FixedConfig")) {
        for (const std::string& code : Split(row.value("type", "0"), ',')) {
            if (const std::optional<int> number = ParseInt(code); number && *number != 0) {
                const auto [kind, caseNumber] = FunctionDataSerialization::GetTypeAndContent(*number);
                named.insert({kind, caseNumber});
            }
        }
    }
    const auto isNamed = [&](int caseNumber, std::initializer_list<int> kinds) {
        return std::ranges::any_of(kinds, [&](int kind) { return named.contains({kind, caseNumber}); });
    };
    std::vector<std::string> unused;
    const auto check = [&](const std::vector<int>& cases, const char* side, auto isPlayed) {
        for (const int caseNumber : cases) {
            if (!isPlayed(caseNumber) && !kUnusedCases.contains(caseNumber))
                unused.push_back(side + std::to_string(caseNumber));
        }
    };
    using namespace CaseKind;
    check(FunctionRule::PlayedOwnCases(), "own ", [&](int c) { return isNamed(c, {kTap, kDrag}); });
    // A receptacle case answers a drop onto its owner, whatever its kind.
    check(FunctionRule::PlayedFirstCases(), "first ", [&](int c) {
        return isNamed(c, {kActivePair}) || (FunctionRule::GetColliderType(c) == Case::kNone &&
                                             isNamed(c, {kTap, kDrag, kPassivePair, kActivePair}));
    });
    check(FunctionRule::PlayedSecondCases(), "second ", [&](int c) { return isNamed(c, {kPassivePair}); });
    EXPECT_THAT(unused, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rooms, ContentWalkTest, testing::ValuesIn(kRooms),
                         [](const testing::TestParamInfo<std::string>& room) { return room.param; });

}  // namespace
}  // namespace rt
