/*
 * Checks that the shipped characters, hair styles and monsters load, are built and can be drawn as
 * they should. The fixture's constructor loads the packed data, sets up the components that units
 * rely on and ends with a UnitManager and a camera; googletest builds a fresh fixture for each
 * test, so no units carry over from one test to the next. Tests then go through Place, which
 * creates a unit from its id and stands it in the scene, and either measure its sprites' world
 * bounds and names or run frames and take pictures with Shoot. Where pictures are taken, the
 * assertions ask only that the last one has a width; the strict checks are on bounds, names and
 * angles.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "app/Boot.h"
#include "app/Types.h"
#include "engine/assets/Resources.h"
#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "framework/assets/BundleHelper.h"
#include "framework/assets/NamedReferences.h"
#include "framework/assets/ResourcesComponent.h"
#include "framework/config/ConfigComponent.h"
#include "framework/fx/EffectsManager.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/Item.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/FacialComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/dress/DressConfigComponent.h"
#include "support/RenderTest.h"

namespace rt {
namespace {

// Ids are consecutive, so the tests reach each character by adding an index: with 98 in the cast
// they run from 100000 to 100097. The hair styles from 100100 and the monsters from 105000 are
// numbered the same way.
constexpr std::int64_t kFirst = 100000;
constexpr int kCast = 98;
constexpr std::int64_t kDoctor = 100000, kBoy = 100006, kToddler = 100002, kGranny = 100035;
constexpr std::int64_t kFirstHairStyle = 100100;
constexpr std::int64_t kFirstMonster = 105000;
constexpr int kMonsters = 3;
constexpr std::int64_t kApple = 10200, kCup = 10109, kTeddy = 10211;
constexpr Color kCream{1, 0.957f, 0.878f, 1};
constexpr Color kWood{0.86f, 0.65f, 0.42f, 1};

/// The shipped cast, set up as a room loader sets up units, in front of the cream of the standard sheets.
class CastLookTest : public RenderTest {
protected:
    // The order matters: the data folder is set before anything loads from it, and each loading
    // step is awaited before the next begins. The unit catalogue comes before the manager that
    // creates units from ids.
    CastLookTest() {
        engine->Settings().packagedDataDir = FindPackagedData();
        RegisterTypes(TypeRegistry::Current());
        Game::Scene().AddComponent<ResourcesComponent>();
        Await(BundleHelper::DownloadBundle());
        Await(Game::Scene().AddComponent<EffectsManager>().OnAwake());
        // The outfits' sleeves and legs for every pose come from the dress table.
        Await(Game::Scene().AddComponent<ConfigComponent>().OnAwake());
        Await(Game::Scene().AddComponent<DressConfigComponent>().OnAwake());
        const Ref<Object> layout = resources::Load<Object>(std::string(resources::kSceneFolder) + "Init");
        // The object stays inactive until its list has been copied from the Init layout, so the
        // catalogue becomes active with its units already in place. The layout is searched with
        // inactive objects included, since its own UnitsAll may be switched off.
        Object& catalogue = Object::Create("UnitsAll");
        catalogue.SetActive(false);
        catalogue.AddComponent<UnitsAll>().Units = layout->GetComponentInChildren<UnitsAll>(Inactive::kInclude)->Units;
        catalogue.SetActive(true);
        manager = Game::Scene().AddComponent<UnitManager>();
        AddCamera().background = kCream;
    }

    // Creates the unit, initialises it, and only then parents and positions it, at depth 0. The
    // position is where the feet stand. The unit remains in the scene until it is passed to
    // manager->Remove, which tests that reuse a spot do before placing the next one.
    Unit& Place(std::int64_t id, Vec2 at) {
        const Ref<Unit> unit = manager->Create(id);
        unit->Init(true);
        unit->Entity().SetParent(GameObjectRoot::RootScene());
        unit->SetPosition({at, 0});
        if (const Ref<PlayerComponent> player = unit->GetComponent<PlayerComponent>()) player->time = 1000;
        return *unit;
    }

    /// How high the top of the head stands above the feet, in pixels; the hair may add to it.
    static float HeightOf(Unit& unit) {
        const Ref<SpriteRenderer> head = unit.GetComponent<NamedReferences>()->Get<SpriteRenderer>("head");
        // A world unit is 100 pixels: a head whose top is at y 2.3 on a unit standing at y 0 gives
        // 230.
        return (head->WorldBounds().max.y - unit.Position().y) * 100;
    }

    /// Every picture that the unit shows, with its colour.
    static std::string LookOf(Unit& unit) {
        std::string look;
        for (const Ref<SpriteRenderer>& shown : unit.Entity().GetComponentsInChildren<SpriteRenderer>()) {
            // A renderer without a picture adds nothing, so an empty layer leaves no trace in the
            // look.
            if (!shown->sprite) continue;
            // Object name, sprite name and colour all count, so two characters in the same
            // pictures but different colours have different looks. Entries follow the order of the
            // hierarchy.
            look += shown->Entity().Name() + "=" + shown->sprite->Name() + ToText(shown->color) + ";";
        }
        return look;
    }

    Ref<UnitManager> manager;
};

TEST_F(CastLookTest, EveryCharacterHasItsRigItsSizeAndALookOfItsOwn) {
    std::map<std::string, std::int64_t> looks;
    for (int i = 0; i < kCast; ++i) {
        const std::int64_t id = kFirst + i;
        SCOPED_TRACE(id);
        Unit& character = Place(id, {0, 0});
        const Ref<PlayerComponent> player = character.GetComponent<PlayerComponent>();
        // A missing rig ends the whole test here, not just this round, because the lines below
        // dereference the player.
        ASSERT_TRUE(player && player->IsEnabled()) << "a character with every part of its rig";
        std::set<std::string> tags;
        for (const Ref<Collider2D>& part : character.Entity().GetComponentsInChildren<Collider2D>()) {
            // A collider counts only when its own object also carries a PlatformComponent; a
            // tagged collider without one does not satisfy the check below.
            if (part->GetComponent<PlatformComponent>()) tags.insert(part->Entity().Tag());
        }
        for (const std::string_view tag : {BodyPart::kHat, BodyPart::kFaceMask, BodyPart::kBlinder, BodyPart::kMouth,
                                           BodyPart::kRightHand, BodyPart::kLeftHand, BodyPart::kBody}) {
            EXPECT_TRUE(tags.contains(std::string(tag))) << tag;
        }
        const float height = HeightOf(character);
        // These three are exempt from the grown-up range. If one of them is not marked IsAdult,
        // the child range still applies to it.
        const bool teen = id == 100001 || id == 100039 || id == 100093;
        if (player->IsAdult && !teen) {
            EXPECT_THAT(height, testing::AllOf(testing::Ge(225), testing::Le(240))) << "a grown-up, before the hair";
        } else if (!player->IsAdult) {
            EXPECT_THAT(height, testing::AllOf(testing::Ge(150), testing::Le(190))) << "a child, before the hair";
        }
        // emplace keeps the first entry for a look, so when a look repeats, other->second is the
        // id of the earlier character that has it.
        const auto [other, isNew] = looks.emplace(LookOf(character), id);
        EXPECT_TRUE(isNew) << "looks like " << other->second;
        manager->Remove(character);
    }
    EXPECT_EQ(CountLogged(log::Level::kError, ""), 0);
}

TEST_F(CastLookTest, EveryHairStyleCanBeLentToACharacter) {
    // The position in this list is the offset from the first hair id, so the order must follow the
    // ids: "bun" is 100100, "buzz" 100111, "bald" 100112 and "side-part" 100115.
    const std::vector<std::string> styles = {"bun",   "curls",   "curls-short", "long",     "wavy",   "crop",
                                             "puffs", "bob",     "ponytail",    "pigtails", "braids", "buzz",
                                             "bald",  "topknot", "quiff",       "side-part"};
    Unit& character = Place(kBoy, {0, 0});
    PlayerComponent& player = *character.GetComponent<PlayerComponent>();
    const NamedReferences& parts = *character.GetComponent<NamedReferences>();
    const auto shown = [&](const char* layer) {
        const Ref<Sprite> sprite = parts.Get<SpriteRenderer>(layer)->sprite;
        return sprite ? sprite->Name() : "";
    };
    for (size_t i = 0; i < styles.size(); ++i) {
        SCOPED_TRACE(styles[i]);
        player.ChangeHairSprite(kFirstHairStyle + std::int64_t(i));
        // Two styles fill one layer only: "bald" has no front sprite but does have "bald-later",
        // and "buzz" has "buzz-front" but nothing on the later layer.
        EXPECT_EQ(shown("front"), styles[i] == "bald" ? "" : styles[i] + "-front");
        EXPECT_EQ(shown("later"), styles[i] == "buzz" ? "" : styles[i] + "-later");
    }
    EXPECT_EQ(manager->GetAll().size(), 1) << "each style went back to its pool";
}

TEST_F(CastLookTest, TheWholeCastOnFiveSheets) {
    constexpr int kPerRow = 10, kPerSheet = 20;
    constexpr float kSpacing = 1.3f;
    // With 98 characters and 20 to a sheet, sheets 0 to 4 are drawn and the last holds 18; the
    // inner loop's second condition stops it there.
    for (int sheet = 0; sheet * kPerSheet < kCast; ++sheet) {
        std::vector<Ref<Unit>> shown;
        for (int i = 0; i < kPerSheet && sheet * kPerSheet + i < kCast; ++i) {
            // Columns are centred on x 0: column 0 stands at (0 - 4.5) * 1.3 = -5.85 and column 9
            // at 5.85. The first ten stand at y 0.3, the rest at -3.5.
            const Vec2 at{(float(i % kPerRow) - (kPerRow - 1) / 2.0f) * kSpacing, i < kPerRow ? 0.3f : -3.5f};
            shown.push_back(Place(kFirst + sheet * kPerSheet + i, at));
        }
        RunFrames();
        Shoot();
        EXPECT_GT(shot.width, 0);
        for (const Ref<Unit>& unit : shown) manager->Remove(*unit);
        // Frames run after the removals, before the next sheet is placed on the same spots.
        RunFrames();
    }
}

TEST_F(CastLookTest, AGrownUpAndAChildStandHoldSitSleepAndBlink) {
    const auto stool = [](Vec2 at, float height) {
        Object& seat = Object::Create("stool");
        // The sprite's size is in pixels and the position in units, hence the factor of 100.
        // Raising the centre by half the height puts the bottom on the row's ground: at y 0.6 with
        // height 0.62, the centre is at 0.91.
        seat.AddComponent<SpriteRenderer>().sprite = SolidSprite(kWood, {90, height * 100});
        seat.SetPosition({at.x, at.y + height / 2, 1});
    };
    for (const auto& [id, row] : std::vector<std::pair<std::int64_t, float>>{{kDoctor, 0.6f}, {kBoy, -3.3f}}) {
        Unit& standing = Place(id, {-5.6f, row});
        (void)standing;

        Unit& holding = Place(id, {-3.7f, row});
        PlayerComponent& holder = *holding.GetComponent<PlayerComponent>();
        HandComponent& hands = *holding.GetComponent<HandComponent>();
        for (const auto& [thing, hand] :
             std::vector<std::pair<std::int64_t, std::string_view>>{{kApple, Hand::kLeft}, {kCup, Hand::kRight}}) {
            const Ref<Unit> held = manager->Create(thing);
            held->Init(true);
            // SetDrag names the hand first, then AddToPlatform puts the thing into that same hand;
            // the other tests keep this order too.
            holder.SetDrag(hand);
            hands.AddToPlatform(*held, hand);
        }

        Unit& seated = Place(id, {-1.7f, row});
        seated.GetComponent<PlayerComponent>()->SetSit();
        const bool adult = seated.GetComponent<PlayerComponent>()->IsAdult;
        stool({-1.7f, row}, adult ? 0.62f : 0.43f);

        // A quarter turn about the feet lays the head to the left, so a grown-up about 2.3 tall
        // reaches from x 2.6 to about 0.3, filling the gap between the seated and the swinging
        // figure.
        Unit& sleeper = Place(id, {2.6f, row + 0.45f});
        sleeper.Entity().SetLocalEulerAngles({0, 0, 90});
        PlayerComponent& asleep = *sleeper.GetComponent<PlayerComponent>();
        asleep.SetSleep(true);
        asleep.isSleep = true;

        // Swung as far as a drag swings the limbs.
        Unit& swinging = Place(id, {4.1f, row});
        for (int step = 0; step < 4; ++step) swinging.GetComponent<PlayerComponent>()->MoveAction({step * 1.0f, 0, 0});

        Unit& blinking = Place(id, {5.8f, row});
        blinking.GetComponent<FacialComponent>()->ChangeEye(false);
    }
    RunFrames(20);
    Shoot();
    // Closer, to see the joints: the grown-ups holding and sitting, then the children.
    Camera& camera = *Camera::Main();
    camera.orthographicSize = 1.5f;
    // x -2.6 lies between the holding figure at -3.7 and the seated one at -1.7, and 3.6 is near
    // the swinging one at 4.1. At each x the upper row is shot first, then the lower.
    for (const Vec2 at : {Vec2(-2.6f, 1.9f), Vec2(-2.6f, -2.1f), Vec2(3.6f, 1.9f), Vec2(3.6f, -2.1f)}) {
        camera.Entity().SetPosition({at, camera.Entity().Position().z});
        Shoot();
    }
    EXPECT_GT(shot.width, 0);
}

TEST_F(CastLookTest, WhatEveryoneHoldsStaysClearOfTheirFace) {
    for (int i = 0; i < kCast; ++i) {
        const std::int64_t id = kFirst + i;
        SCOPED_TRACE(id);
        Unit& character = Place(id, {0, 0});
        const NamedReferences& parts = *character.GetComponent<NamedReferences>();
        const auto middleOf = [&](const char* part) { return parts.Get<SpriteRenderer>(part)->WorldBounds().Center(); };
        // Measured before either hand is filled, so both teddies are compared with the same
        // resting face.
        const Vec2 cheeks = middleOf("blusher"), eyes = middleOf("eye"), mouth = middleOf("mouth");
        std::vector<Ref<Unit>> held;
        for (const std::string_view hand : {Hand::kLeft, Hand::kRight}) {
            const Ref<Unit> teddy = manager->Create(kTeddy);
            teddy->Init(true);
            character.GetComponent<PlayerComponent>()->SetDrag(hand);
            character.GetComponent<HandComponent>()->AddToPlatform(*teddy, hand);
            const Bounds shown = teddy->GetComponent<NamedReferences>()->Get<SpriteRenderer>("sprite")->WorldBounds();
            // The teddy's highest point must stay under the middle of the blusher. The next check
            // covers the eyes and mouth separately, since being below the cheeks does not by
            // itself clear the mouth.
            EXPECT_LT(shown.max.y, cheeks.y) << hand << ": below the cheeks";
            EXPECT_FALSE(shown.Contains(eyes) || shown.Contains(mouth)) << hand;
            // Left means the viewer's left: a teddy in kLeft must be centred at a smaller x than
            // the character, and one in kRight must not be.
            EXPECT_EQ(shown.Center().x < character.Position().x, hand == Hand::kLeft) << hand << ": on its own side";
            held.push_back(teddy);
        }
        for (const Ref<Unit>& teddy : held) manager->Remove(*teddy);
        manager->Remove(character);
    }
}

TEST_F(CastLookTest, TheMonstersStandOnTheirFeetLookUnlikeEachOtherAndSwingTheirLimbsWhenCarried) {
    std::set<std::string> looks;
    for (int i = 0; i < kMonsters; ++i) {
        const std::int64_t id = kFirstMonster + i;
        SCOPED_TRACE(id);
        // The three pairs are centred on x -4, 0 and 4, with the standing one 0.9 to the left and
        // the carried one 0.9 to the right.
        const float x = (float(i) - 1) * 4;
        Unit& standing = Place(id, {x - 0.9f, -1});
        EXPECT_EQ(standing.GetComponent<ItemStateComponent>()->type, ItemType::kMonster);
        ASSERT_TRUE(standing.GetComponent<MonsterComponent>());
        const MonsterHandComponent& arms = *standing.GetComponent<MonsterHandComponent>();
        const MonsterFootComponent& legs = *standing.GetComponent<MonsterFootComponent>();
        EXPECT_TRUE(arms.LeftHand && arms.leftCurveHand && arms.RightHand && arms.rightCurveHand && arms.LeftHandPlat &&
                    arms.RightHandPlat && legs.LeftFoot && legs.RightFoot);
        // The box starts from the body's bounds and grows part by part, so it never includes a
        // point that belongs to no part.
        Bounds drawn = standing.GetComponent<NamedReferences>()->Get<SpriteRenderer>("body")->WorldBounds();
        for (const Ref<SpriteRenderer>& part : standing.Entity().GetComponentsInChildren<SpriteRenderer>()) {
            drawn.Enclose(part->WorldBounds());
        }
        // The tolerance of 0.015 units is one and a half pixels.
        EXPECT_NEAR(drawn.min.y, standing.Position().y, 0.015f) << "its feet on the ground";
        EXPECT_THAT(drawn.Size().y, testing::AllOf(testing::Ge(1.4f), testing::Le(2.6f)));
        EXPECT_TRUE(looks.insert(LookOf(standing)).second);

        // Carried to the right: arms and legs trail; let go, they come straight again.
        Unit& carried = Place(id, {x + 0.9f, -1});
        MonsterComponent& rig = *carried.GetComponent<MonsterComponent>();
        // The standing twin gives the resting place of the hand. Both hands are taken relative to
        // their own unit, so neither the gap between the twins nor the carrying itself counts as
        // swing.
        const Vec2 hand = arms.LeftHand->WorldBounds().Center() - Vec2(standing.Position());
        for (int step = 0; step < 8; ++step) rig.MoveAction({x + step * 1.0f, -1, 0});
        const MonsterHandComponent& swung = *carried.GetComponent<MonsterHandComponent>();
        // The hand must have moved more than 10 pixels against the body.
        EXPECT_GT(glm::distance(swung.LeftHand->WorldBounds().Center() - Vec2(carried.Position()), hand), 0.1f);
        // The range sets both ends: the leg has to swing by at least 20 degrees and may not pass
        // 40.
        EXPECT_THAT(carried.GetComponent<MonsterFootComponent>()->RightFootRoot->LocalEulerAngles().z,
                    testing::AllOf(testing::Ge(20), testing::Le(40)));
    }
    RunFrames();
    Shoot();
    EXPECT_GT(shot.width, 0);
}

TEST_F(CastLookTest, AToddlerAndAGrandmotherHoldATeddy) {
    // All three hold the same kind of teddy in the right hand, side by side in one picture, so
    // that the different body sizes can be compared.
    for (const auto& [id, x] : std::vector<std::pair<std::int64_t, float>>{{kToddler, -3}, {kGranny, 0}, {kBoy, 3}}) {
        Unit& character = Place(id, {x, -2});
        const Ref<Unit> teddy = manager->Create(kTeddy);
        teddy->Init(true);
        character.GetComponent<PlayerComponent>()->SetDrag(Hand::kRight);
        character.GetComponent<HandComponent>()->AddToPlatform(*teddy, Hand::kRight);
    }
    RunFrames();
    Shoot();
    EXPECT_GT(shot.width, 0);
}

}  // namespace
}  // namespace rt
