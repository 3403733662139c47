/*
 * Builds a small content library in memory and a room that draws on it, for tests that place
 * characters, monsters and things. The constructor installs the pictures and effects before
 * StartUp, then makes the templates, hands them to UnitsAll as a catalogue, and adds the unit
 * manager last. The Make functions register a template's named parts in the NamedReferences of its
 * root. Tests call Place for a unit and reach its parts by the same keys.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "framework/config/ConfigComponent.h"
#include "framework/fx/EffectsManager.h"
#include "framework/fx/FxNames.h"
#include "framework/fx/GameObjectAudio.h"
#include "framework/units/GameObjectRoot.h"
#include "framework/units/UnitManager.h"
#include "framework/units/UnitsAll.h"
#include "interaction/characters/BodyParts.h"
#include "interaction/characters/FacialComponent.h"
#include "interaction/characters/FootComponent.h"
#include "interaction/characters/HairComponent.h"
#include "interaction/characters/HandComponent.h"
#include "interaction/characters/IndexComponent.h"
#include "interaction/characters/MonsterComponent.h"
#include "interaction/characters/PlayerComponent.h"
#include "interaction/characters/RigPictures.h"
#include "interaction/surfaces/PlatformComponent.h"
#include "interaction/surfaces/UnitPlatformComponent.h"
#include "support/BundleTest.h"

namespace rt {

/// Templates shaped as the content library makes them.
namespace cast {
inline constexpr std::int64_t kAdult = 100000;  ///< Round eyes; arms 1.2 up, 0.3 out from the middle.
inline constexpr std::int64_t kChild = 100001;  ///< Other eyes; its right arm's pivot is mirrored.
inline constexpr std::int64_t kMonster = 3001;
inline constexpr std::int64_t kHairStyle = 100100;
/// Pictures below "Hair/" among the built-in resources.
inline constexpr const char* kHairPreviews[] = {"preview-a", "preview-b", "preview-c"};
inline constexpr std::int64_t kCup = 1200;
inline constexpr std::int64_t kApple = 1201;  ///< Food.
inline constexpr Vec3 kLeftShoulder{-0.3f, 1.2f, 0};
inline constexpr Color kSkin{0.9f, 0.7f, 0.5f, 1};
/// The kinds that the slots of the face take.
inline constexpr int kHeadgear = 30, kFaceMask = 31, kBlinder = 32;
}  // namespace cast

/// A room with a catalogue of an adult, a child, a monster, a hair style and two things, the unit manager and the
/// effects, and the shared pictures of the rig, a few hair previews and the sounds of a drag among the built-in
/// resources. The adult starts in the outfit at place 0 of the dress table, the child in the one at place 1.
class CharacterTest : public BundleTest {
protected:
    CharacterTest() {
        using namespace cast;
        InstallPictures();
        Install("effectsmanager.vbundle",
                EffectsBundle({Effect::kSparkle, Effect::kSleep, Effect::kChangeClothes, Effect::kGiftOpens}));
        StartUp();
        Await(Game::Scene().AddComponent<EffectsManager>().OnAwake());

        Object& group = Scene::Current().NewTemplate("All");
        NamedReferences& table = group.AddComponent<NamedReferences>();
        // The catalogue is keyed by the id in decimal, so the cup is found under "1200".
        const auto add = [&](std::int64_t id, Object& unitTemplate) {
            table.data.push_back({std::to_string(id), &unitTemplate});
        };
        add(kAdult, MakeCharacter(kAdult, RigPicture::kAdultBody, RigPicture::kRoundEyes));
        // MakeCharacter builds the adult's rig for kAdultBody alone, so this other body name is
        // what makes the child a child.
        add(kChild, MakeCharacter(kChild, "小孩-身体", "eyes-lashes"));
        add(kMonster, MakeMonster(kMonster));
        add(kCup, MakeThing(kCup, 0));
        add(kApple, MakeThing(kApple, ItemType::kFood));
        // The style's pictures use the keys "front" and "later", the same ones under which a
        // character keeps its own hair.
        Object& style = MakeThing(kHairStyle, 0);
        Picture(style, "front", NamedSprite("bob-front"));
        Picture(style, "later", NamedSprite("bob-later"));
        add(kHairStyle, style);

        Object& units = Scene::Current().NewTemplate("Units");
        units.AddComponent<NamedReferences>().data.push_back({"All", &group});
        Object& scene = Object::Create("Init");
        // Kept inactive until Units is set; otherwise UnitsAll would wake as soon as it is added,
        // with no catalogue to read.
        scene.SetActive(false);
        scene.AddComponent<UnitsAll>().Units = units;
        scene.SetActive(true);
        manager = Game::Scene().AddComponent<UnitManager>();
    }

    /// A unit set up and placed in the room, as a room loader does.
    Unit& Place(std::int64_t id, Vec3 at = Vec3(0)) {
        // Init runs while the unit has neither its room parent nor its position. The position
        // comes after the parent, so `at` is where the unit stands once it is in the room.
        const Ref<Unit> unit = manager->Create(id);
        unit->Init(true);
        unit->Entity().SetParent(GameObjectRoot::RootScene());
        unit->SetPosition(at);
        return *unit;
    }

    static PlayerComponent& PlayerOf(Unit& character) { return *character.GetComponent<PlayerComponent>(); }
    static HandComponent& HandsOf(Unit& character) { return *character.GetComponent<HandComponent>(); }
    static FacialComponent& FaceOf(Unit& character) { return *character.GetComponent<FacialComponent>(); }
    static FootComponent& FeetOf(Unit& character) { return *character.GetComponent<FootComponent>(); }
    static HairComponent& HairOf(Unit& character) { return *character.GetComponent<HairComponent>(); }
    // The key must be registered and lead to an Object, since the result is dereferenced
    // unchecked. The overload further down does the same for a template.
    static Object& PartOf(Unit& unit, std::string_view key) {
        return *unit.GetComponent<NamedReferences>()->GetObject(key).As<Object>();
    }
    // Gives the picture's name, or an empty string when the renderer has no sprite, as with a face
    // slot that is still bare.
    static std::string ShownBy(Unit& unit, std::string_view key) {
        const Ref<Sprite> shown = PartOf(unit, key).GetComponent<SpriteRenderer>()->sprite;
        return shown ? shown->Name() : "";
    }
    /// The effects of that id that are playing now.
    static int Playing(std::string_view id) {
        // Looks below the pool's parent and skips inactive objects, so an effect that was put away
        // is not counted. The "fx-" prefix must match the names that EffectsBundle gives its
        // templates.
        int playing = 0;
        for (const Ref<Object>& object : GameObjectPool::Parent().Subtree(Inactive::kSkip)) {
            playing += object->Name() == "fx-" + std::string(id);
        }
        return playing;
    }

    Ref<UnitManager> manager;

    /// Every shared picture of the rig, each called by the last part of its path, and the sounds of a drag.
    void InstallPictures() {
        BundleWriter writer;
        writer.Add("text:GlobalProto", {{"text", R"({"AssetBundleServerUrl": "http://none/"})"}});
        const Json table = {{"class", "NamedReferences"},
                            {"data", {{{"key", "GlobalProto"}, {"value", "text:GlobalProto"}}}}};
        writer.Add("template:KV", {{"name", "KV"}, {"components", {table}}}).List("KV", "template:KV");
        // One blank pixel serves for each picture in this bundle, because tests tell pictures
        // apart by name and not by what they show.
        writer.Add("texture:blank", {{"width", 1}, {"height", 1}});
        for (const std::string_view path :
             {RigPicture::kAdultHoldingHand, RigPicture::kChildHoldingHand, RigPicture::kAdultSeatedFoot,
              RigPicture::kChildSeatedFoot, RigPicture::kRoundEyesClosed, RigPicture::kEyesClosed,
              RigPicture::kSecondMouth, RigPicture::kThirdMouth, RigPicture::kEatingMouth,
              RigPicture::kSleepingMouth}) {
            // The id keeps what follows the last '/', while the listing keeps the whole path. Two
            // paths with the same last part would therefore get the same id. A path without a '/'
            // is kept whole, as npos + 1 is 0.
            const std::string id = "sprite:" + std::string(path.substr(path.rfind('/') + 1));
            writer.Add(id, {{"texture", "texture:blank"}, {"size", {50, 50}}}).List(std::string(path), id);
        }
        // The previews of a salon machine's hair styles.
        for (const char* name : cast::kHairPreviews) {
            const std::string id = std::string("sprite:") + name;
            writer.Add(id, {{"texture", "texture:blank"}, {"size", {50, 50}}}).List(std::string("Hair/") + name, id);
        }
        for (const char* name : {Sound::kPickUp, Sound::kPutDown}) {
            const std::string id = std::string("sound:") + name;
            // The payload is plain words, not audio; the clip's length is stated in the data as
            // 0.1 seconds.
            writer.Add(id, {{"file", "clip.ogg"}, {"seconds", 0.1f}}, "", "not decoded");
            writer.List(GameObjectAudio::kClipFolder + std::string(name), id);
        }
        Install(resources::kFileName, writer.Bytes());
    }

    /// Effects of one skeleton slot and one animation of a second, named as their templates say.
    static std::string EffectsBundle(const std::vector<std::string>& ids) {
        // Each id yields a skeleton and a template, both called "fx-" plus the id, and an entry in
        // the manager's table under the bare id. The table goes into the EffectsManager template
        // only after the loop, when it is complete.
        BundleWriter writer;
        Json table = {{"class", "NamedReferences"}, {"data", Json::array()}};
        for (const std::string& id : ids) {
            writer.Add("skeleton:fx-" + id,
                       {{"slots", {{{"name", "star"}}}}, {"animations", {{{"name", "animation"}, {"seconds", 1}}}}});
            writer.Add("template:fx-" + id,
                       {{"name", "fx-" + id},
                        {"components", {{{"class", "SkeletonAnimation"}, {"skeleton", "skeleton:fx-" + id}}}}});
            table["data"].push_back({{"key", id}, {"value", "template:fx-" + id}});
        }
        writer.Add("template:EffectsManager", {{"name", "EffectsManager"}, {"components", Json::array({table})}});
        return writer.List("EffectsManager", "template:EffectsManager").Bytes();
    }

    static Sprite& NamedSprite(std::string name) {
        Sprite& sprite = Sprite::Create(Texture::Create(Bitmap(1, 1, kWhite)), {50, 50});
        sprite.SetName(std::move(name));
        return sprite;
    }

    // Creates the object below `parent` but registers it with the template's root, so a part at
    // any depth is found by its key alone. The root must already have its NamedReferences. The
    // name is copied into the object first and only then moved into the table.
    static Object& Part(Object& unitTemplate, std::string name, Ref<Object> parent, Vec3 at = Vec3(0)) {
        Object& part = Object::Create(name, parent);
        part.SetLocalPosition(at);
        unitTemplate.GetComponent<NamedReferences>()->data.push_back({std::move(name), &part});
        return part;
    }

    // Without a parent the picture hangs directly below the template's root. A null sprite is
    // allowed and makes an empty slot that can be filled later.
    static SpriteRenderer& Picture(Object& unitTemplate, std::string name, Ref<Sprite> sprite,
                                   Ref<Object> parent = nullptr, Vec3 at = Vec3(0)) {
        SpriteRenderer& renderer = Part(unitTemplate, std::move(name), parent ? parent : Ref<Object>(unitTemplate), at)
                                       .AddComponent<SpriteRenderer>();
        renderer.sprite = sprite;
        return renderer;
    }

    static Object& MakeUnit(std::int64_t id, int type, Vec2 size) {
        Object& root = Scene::Current().NewTemplate("unit-" + std::to_string(id));
        root.AddComponent<Item>().assetId = id;
        root.AddComponent<ItemStateComponent>().type = type;
        // Must come before the first Part, which writes into it.
        root.AddComponent<NamedReferences>();
        Object& drag = Part(root, "drag", root);
        drag.SetLayer(Layer("Drag"));
        BoxCollider2D& box = drag.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        // Lifts the box by half its height, so that it stands on the unit's origin: a character's
        // box, 2.5 high, is moved up 1.25 and covers y from 0 to 2.5.
        box.SetOffset({0, size.y / 2});
        return root;
    }

    static Object& MakeThing(std::int64_t id, int type) {
        Object& root = MakeUnit(id, type, {0.5f, 0.5f});
        Picture(root, "sprite", NamedSprite("thing-" + std::to_string(id)));
        return root;
    }

    /// A body-part collider below "root", with the surface that decides what it takes: only things of `kinds` when
    /// there are some, else anything. The palms are surfaces; the other parts are off the surfaces' layer.
    static Object& BodyPartAt(Object& parent, std::string_view tag, Vec2 at, std::string key = {},
                              std::vector<int> kinds = {}) {
        Object& part = Object::Create(std::string(tag), parent);
        part.SetTag(std::string(tag));
        if (tag == BodyPart::kLeftHand || tag == BodyPart::kRightHand) part.SetLayer(Layer("Platform"));
        part.SetLocalPosition(Vec3(at, 0));
        part.AddComponent<BoxCollider2D>().SetSize({0.4f, 0.4f});
        PlatformComponent& surface = part.AddComponent<PlatformComponent>();
        // Has to be read before the next line moves the list away.
        surface.defaultAll = kinds.empty();
        surface.types = std::move(kinds);
        // Finds the table by going up through the parents, so the part must already hang below a
        // root that has one. Parts without a key are not registered and are told apart by their
        // tag.
        if (!key.empty()) part.GetComponentInParent<NamedReferences>()->data.push_back({std::move(key), &part});
        return part;
    }

    // The adult and the child share one skeleton of keys and differ in the mirroring of the right
    // arm, the body and eye pictures and the outfit's index. Positions are local to the parent, so
    // what hangs on the head at y 1.8 adds to that: the mouth at -0.3 is at 1.5, level with its
    // collider below.
    static Object& MakeCharacter(std::int64_t id, std::string_view bodyName, std::string_view eyesName) {
        using namespace cast;
        const bool adult = bodyName == RigPicture::kAdultBody;
        Object& root = MakeUnit(id, ItemType::kCharacter, {1, 2.5f});

        Picture(root, "later", NamedSprite("hair-later"));
        // A side of -1 is the left. The hip's x is then 0.17 * -1 = -0.17 and the shoulder's -0.3
        // * 1 = -0.3; for the right side both come out positive.
        for (const float side : {-1.0f, 1.0f}) {
            const std::string name = side < 0 ? "left" : "right";
            Object& hip = Part(root, name + "FootRoot", root, {0.17f * side, 0.64f, 0});
            Picture(root, name + "Foot", NamedSprite("leg"), hip).Entity().SetLocalScale({side < 0 ? 1 : -1, 1, 1});
            Object& shoulder = Part(root, name + "HandRoot", root, {kLeftShoulder.x * -side, kLeftShoulder.y, 0});
            // The child's right arm is mirrored at the pivot and the adult's at the picture, so
            // each is flipped exactly once. Below the child's pivot x runs the other way for
            // everything, the sleeve and "rightPos" included.
            if (!adult && side > 0) shoulder.SetLocalScale({-1, 1, 1});
            Picture(root, name + "Hand", NamedSprite("arm"), shoulder)
                .Entity()
                .SetLocalScale({adult && side > 0 ? -1 : 1, 1, 1});
            Part(root, name + "Pos", shoulder);
            // The sleeve hangs on the same pivot as the arm, and the leg's cover on the same hip,
            // so they turn together with the limb.
            Picture(root, "_" + name + "Hand", NamedSprite("own sleeve"), shoulder);
            Picture(root, "_" + name + "Foot", NamedSprite("own leg"), hip);
        }
        SpriteRenderer& body = Picture(root, "body", NamedSprite(std::string(bodyName)), root, {0, 1.2f, 0});
        body.color = kSkin;
        Picture(root, "_body", NamedSprite("own top"), root, {0, 1.2f, 0})
            .Entity()
            .AddComponent<IndexComponent>()
            .index = adult ? 0 : 1;
        Picture(root, "head", NamedSprite("head"), root, {0, 1.8f, 0}).color = kSkin;
        Object& head = PartOf(root, "head");
        Picture(root, "eye", NamedSprite(std::string(eyesName)), head);
        Picture(root, "mouth", NamedSprite("smile"), head, {0, -0.3f, 0});
        // These start without a sprite and show nothing until one is set.
        for (const char* face : {"wrinkle", "mustache", "nose", "blusher"}) Picture(root, face, nullptr, head);
        Picture(root, "front", NamedSprite("hair-front"), head);
        Picture(root, "eyebrow", nullptr, head);
        // The slots of the face, where what is worn there stands with its foot.
        Picture(root, "faceMask", nullptr, head, {0, -0.5f, 0});
        Picture(root, "blinder", nullptr, head, {0, -0.15f, 0});
        Picture(root, "_hat", nullptr, head, {0, 0.45f, 0});

        // Both holders stay at the origin, so the positions of the colliders below read as heights
        // and offsets from the character's foot.
        Object& parts = Part(root, "root", root);
        Object& palms = Part(root, "Platform", parts);
        root.AddComponent<UnitPlatformComponent>();
        // The palms are given no kinds and so take anything; the mouth, body and face slots each
        // list what they accept.
        BodyPartAt(palms, BodyPart::kLeftHand, {-0.75f, 1}, "leftPalm");
        BodyPartAt(palms, BodyPart::kRightHand, {0.75f, 1}, "rightPalm");
        BodyPartAt(parts, BodyPart::kMouth, {0, 1.5f}, {}, {ItemType::kFood, ItemType::kDrink});
        BodyPartAt(parts, BodyPart::kBody, {0, 1}, "bodyCollider", {ItemType::kHangingGarment});
        BodyPartAt(parts, BodyPart::kHat, {0, 2.3f}, {}, {kHeadgear});
        BodyPartAt(parts, BodyPart::kFaceMask, {0, 1.55f}, {}, {kFaceMask});
        BodyPartAt(parts, BodyPart::kBlinder, {0, 1.8f}, {}, {kBlinder});
        return root;
    }

    static Object& PartOf(Object& unitTemplate, std::string_view key) {
        return *unitTemplate.GetComponent<NamedReferences>()->GetObject(key).As<Object>();
    }

    // Built on a plain thing, with its type changed. The arm pivots are called "HandControl" here
    // and "HandRoot" on a character, so a test that covers both has to pass the key. No part is
    // given a position, so the limbs all sit at the origin.
    static Object& MakeMonster(std::int64_t id) {
        Object& root = MakeThing(id, ItemType::kMonster);
        for (const std::string side : {"left", "right"}) {
            Object& shoulder = Part(root, side + "HandControl", root);
            Picture(root, side + "Hand", NamedSprite("paw"), shoulder);
            // A second paw picture on the same pivot, under a key of its own, so both turn with
            // the arm.
            Picture(root, side + "CurveHand", NamedSprite("curled paw"), shoulder);
            Part(root, side + "HandPalm", shoulder);
            Object& hip = Part(root, side + "FootControl", root);
            Picture(root, side + "Foot", NamedSprite("hind paw"), hip);
        }
        return root;
    }
};

}  // namespace rt
