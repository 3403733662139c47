// Audits what the shipped game names and plays: the effects, clips and animations that code and templates name
// exist, the sounds are equally loud and never clip, and no two different things share one picture.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "behaviours/lab/BoTestTube.h"
#include "behaviours/lab/BoTestTubeCup.h"
#include "behaviours/lab/ChemicalAgent.h"
#include "behaviours/props/BeltGift.h"
#include "behaviours/props/BooAgentia.h"
#include "behaviours/props/FireControlObject.h"
#include "behaviours/props/KaoxiangFunction.h"
#include "behaviours/props/ProtectiveTimeEffectPlay.h"
#include "behaviours/touch/BoAddSke.h"
#include "behaviours/touch/BoAnim.h"
#include "behaviours/touch/BoCloneSke.h"
#include "behaviours/touch/BoOnceAnim.h"
#include "behaviours/touch/BoOnceSke.h"
#include "behaviours/touch/BoPlayOnceSkeRemove.h"
#include "behaviours/touch/BoSke.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/assets/NamedReferences.h"
#include "framework/fx/FxNames.h"
#include "framework/rooms/AssetIds.h"
#include "framework/units/Item.h"
#include "framework/units/UnitsAll.h"
#include "functions/cases/Case.h"
#include "functions/cases/FunctionCompent.h"
#include "functions/cases/FunctionDataSerialization.h"
#include "functions/devices/SongBingMenFunction.h"
#include "interaction/characters/RigPictures.h"
#include "play/PlayTest.h"
#include "play/ShippedData.h"

namespace rt {
namespace {

using shipped::Json;
namespace fs = std::filesystem;

constexpr const char* kEffectTable = "template:table/EffectsManager";

/// The effect ids that code passes to the effects manager.
const std::vector<std::string> kCodeEffects = {
    Effect::kSparkle, Effect::kSplash,    Effect::kSleep,   Effect::kChangeClothes, Effect::kGiftOpens,
    Effect::kCombine, Effect::kTransform, Effect::kTwinkle, Effect::kTapBurst,      Effect::kSwapPuff};
/// The built-in resources that code names, by their paths.
std::vector<std::string> CodeResources() {
    std::vector<std::string> paths = {"music/" + std::string(Sound::kPickUp),
                                      "music/" + std::string(Sound::kPutDown),
                                      "music/" + std::string(Sound::kEat),
                                      "music/" + std::string(Sound::kDrink),
                                      "music/" + std::string(Sound::kShutter),
                                      "Picture/" + std::string(Picture::kDrop),
                                      "Shader/" + std::string(BuiltInTemplate::kStream)};
    for (const char* photo : Picture::kPhotos) paths.push_back("Picture/" + std::string(photo));
    return paths;
}

/// Fields of stored components that hold an effect id.
const std::set<std::string> kEffectFields = {"effectName"};

std::set<std::string> EffectIds() {
    std::set<std::string> ids;
    for (const Json& component : shipped::Assets().at(kEffectTable).at("components")) {
        for (const Json& entry : component.value("data", Json::array())) ids.insert(entry.at("key"));
    }
    return ids;
}

void VisitComponents(const Json& node, const std::function<void(const Json&)>& visit) {
    for (const Json& component : node.value("components", Json::array())) visit(component);
    for (const Json& child : node.value("children", Json::array())) VisitComponents(child, visit);
}

TEST(ShippedNamesTest, TheEffectsAndClipsThatCodeAndTemplatesNameAreShipped) {
    const std::set<std::string> effects = EffectIds();
    for (const std::string& id : kCodeEffects) EXPECT_TRUE(effects.contains(id)) << "no effect " << id;

    std::set<std::string> listed;
    for (const auto& [name, id] : shipped::Listed()) listed.insert(name);
    for (const std::string& path : CodeResources()) EXPECT_TRUE(listed.contains(path)) << "nothing ships as " << path;
    // The picture cycle's parameter names its pictures below "Picture/".
    for (const Json& row : shipped::TableRows("FixedConfig")) {
        const std::vector<std::string> codes = Split(row.value("type", "0"), ','),
                                       parameters = Split(row.value("casetype", "0"), ',');
        for (std::size_t i = 0; i < codes.size() && i < parameters.size(); ++i) {
            const std::optional<int> code = ParseInt(codes[i]);
            if (!code || FunctionDataSerialization::GetTypeAndContent(*code)[1] != Case::kPictureCycle) continue;
            for (const std::string& picture : Split(parameters[i], '&')) {
                EXPECT_TRUE(listed.contains("Picture/" + picture)) << row["Id"] << " cycles through no " << picture;
            }
        }
    }

    for (const auto& [id, stored] : shipped::Assets()) {
        if (!id.starts_with("template:")) continue;
        VisitComponents(stored, [&](const Json& component) {
            for (const std::string& field : kEffectFields) {
                if (component.contains(field)) {
                    EXPECT_TRUE(effects.contains(component[field].get<std::string>()))
                        << id << ": " << component["class"] << " names no effect " << component[field];
                }
            }
        });
    }
}

/// The game's templates as it loads them.
class ShippedAnimationsTest : public PlayTest {
protected:
    ShippedAnimationsTest() { BootToTitle(); }

    template <class T>
    static std::vector<std::pair<std::int64_t, Ref<T>>> Every() {
        std::vector<std::pair<std::int64_t, Ref<T>>> found;
        for (const auto& [id, unit] : UnitsAll::Inst->AllGame) {
            for (const Ref<T>& component : unit->template GetComponentsInChildren<T>(Inactive::kInclude))
                found.emplace_back(id, component);
        }
        return found;
    }

    void ExpectAnimation(std::int64_t id, const Ref<SkeletonAnimation>& skeleton, const std::string& name) {
        ++checked;
        EXPECT_TRUE(skeleton && skeleton->HasAnimation(name)) << id << " has no animation \"" << name << "\"";
    }
    void ExpectState(std::int64_t id, const Ref<Animator>& animator, const std::string& name) {
        ++checked;
        EXPECT_TRUE(animator && animator->data && animator->data->FindState(name))
            << id << " has no animator state \"" << name << "\"";
    }

    int checked = 0;
};

TEST_F(ShippedAnimationsTest, EveryAnimationThatATemplateNamesIsInItsSkeleton) {
    for (const auto& [id, skeleton] : Every<SkeletonAnimation>()) {
        if (!skeleton->animation.empty()) ExpectAnimation(id, skeleton, skeleton->animation);
    }
    for (const auto& [id, once] : Every<BoOnceSke>()) ExpectAnimation(id, once->ske, once->skeName);
    for (const auto& [id, clone] : Every<BoCloneSke>()) ExpectAnimation(id, clone->ske, clone->skeName);
    for (const auto& [id, toggle] : Every<BoSke>()) {
        ExpectAnimation(id, toggle->ske, toggle->openSkeName);
        ExpectAnimation(id, toggle->ske, toggle->closeSkeName);
    }
    for (const auto& [id, fire] : Every<FireControlObject>()) ExpectAnimation(id, fire->skeleton, fire->skeletonName);
    for (const auto& [id, swirl] : Every<ProtectiveTimeEffectPlay>())
        ExpectAnimation(id, swirl->skeleton, swirl->skeletonName);
    for (const auto& [id, once] : Every<BoOnceAnim>()) ExpectState(id, once->anim, once->animName);
    for (const auto& [id, toggle] : Every<BoAnim>()) {
        ExpectState(id, toggle->anim, toggle->nameOpen);
        ExpectState(id, toggle->anim, toggle->nameClose);
    }
    EXPECT_GT(checked, 0);
}

/// The animations that code plays by names of its own, on the parts that a template gives it.
TEST_F(ShippedAnimationsTest, EveryAnimationThatCodePlaysOnATemplateIsInIt) {
    const auto doorOf = [](const Ref<Object>& door) { return door ? door->GetComponent<Animator>() : nullptr; };
    // The cases that open, pour and perform flip the first animator below a unit that has cases between two states.
    for (const Json& row : shipped::TableRows("FixedConfig")) {
        const std::int64_t id = row["Id"].get<std::int64_t>();
        const auto unit = UnitsAll::Inst->AllGame.find(id);
        if (row.value("type", "0") == "0" || unit == UnitsAll::Inst->AllGame.end()) continue;
        if (const Ref<Animator> animator = unit->second->GetComponentInChildren<Animator>()) {
            for (const char* name : FunctionCompent::kAnimatorStates) ExpectState(id, animator, name);
        }
    }
    int doors = 0;
    for (const auto& [id, oven] : Every<KaoxiangFunction>()) {
        ++doors;
        for (const char* name : {"0", "1"}) ExpectState(id, doorOf(oven->Door), name);
    }
    for (const auto& [id, belt] : Every<BeltGift>()) {
        const Ref<Object> button = belt->Entity().Find("beltOpen");
        const Ref<Animator> pressed = belt->animBeltOpen ? belt->animBeltOpen : doorOf(button);
        for (const char* name : {"0", "1"}) ExpectState(id, pressed, name);
    }
    for (const auto& [id, dispenser] : Every<ChemicalAgent>()) {
        ExpectState(id, dispenser->animator, ChemicalAgent::kRunning);
        ExpectState(id, dispenser->animator, ChemicalAgent::kStopped);
    }
    for (const auto& [id, door] : Every<SongBingMenFunction>()) {
        ++doors;
        ExpectState(id, doorOf(door->goDoor), door->nameOpen);
        ExpectState(id, doorOf(door->goDoor), door->nameClose);
    }
    // The followers play on the skeleton of the toggle that they follow.
    const auto toggleOf = [](const Component& follower) {
        const Ref<BoSke> toggle = follower.Entity().GetComponent<BoSke>();
        return toggle ? toggle->ske : nullptr;
    };
    for (const auto& [id, follower] : Every<BoAddSke>()) {
        ExpectAnimation(id, toggleOf(*follower), follower->skeName);
        ExpectAnimation(id, toggleOf(*follower), follower->AddSkeName);
    }
    for (const auto& [id, bubble] : Every<BoPlayOnceSkeRemove>()) {
        const Ref<BoOnceSke> once = bubble->Entity().GetComponent<BoOnceSke>();
        ExpectAnimation(id, once ? once->ske : toggleOf(*bubble), bubble->skeName);
    }
    for (const auto& [id, prop] : Every<BooAgentia>()) {
        for (const std::string& name : prop->skeletonNames) ExpectAnimation(id, prop->skeleton, name);
    }
    // A tube's liquid boils away in the one cup that tubes pour into, by the tube's animation.
    const auto cup = UnitsAll::Inst->AllGame.find(BoTestTubeCup::kAssetId);
    const Ref<BoTestTubeCup> boiling =
        cup == UnitsAll::Inst->AllGame.end() ? nullptr : cup->second->GetComponent<BoTestTubeCup>();
    for (const auto& [id, tube] : Every<BoTestTube>()) {
        EXPECT_TRUE(boiling) << id << " pours into no cup " << BoTestTubeCup::kAssetId;
        if (boiling) ExpectAnimation(BoTestTubeCup::kAssetId, boiling->ske, tube->skeName);
    }
    EXPECT_GT(doors, 0) << "no oven nor door is shipped";
}

/// The pictures that the rig takes from the built-in resources by name, and the names by which it tells a grown-up
/// from a child and round eyes from others, against the game as shipped.
TEST_F(ShippedAnimationsTest, TheRigsPicturesAndTheNamesItReadsAreShipped) {
    const auto load = [](std::string_view path) {
        const Ref<Sprite> sprite = RigPicture::Load(path);
        EXPECT_TRUE(sprite) << "no built-in picture " << path;
        return sprite;
    };
    for (const std::string_view path :
         {RigPicture::kSecondMouth, RigPicture::kThirdMouth, RigPicture::kEatingMouth, RigPicture::kSleepingMouth})
        load(path);
    // A child's bent arm and seated leg are drawn for a child, and round eyes close otherwise than the rest.
    const std::vector<std::pair<std::string_view, std::string_view>> pairs = {
        {RigPicture::kAdultHoldingHand, RigPicture::kChildHoldingHand},
        {RigPicture::kAdultSeatedFoot, RigPicture::kChildSeatedFoot},
        {RigPicture::kRoundEyesClosed, RigPicture::kEyesClosed}};
    for (const auto& [one, other] : pairs) {
        const Ref<Sprite> a = load(one), b = load(other);
        if (a && b) {
            EXPECT_NE(a.Get(), b.Get()) << one << " and " << other << " are one picture";
        }
    }

    int adults = 0, children = 0, roundEyed = 0;
    for (const auto& [id, unit] : UnitsAll::Inst->AllGame) {
        if (!AssetId::IsCharacter(id)) continue;
        const Ref<NamedReferences> parts = unit->GetComponent<NamedReferences>();
        ASSERT_TRUE(parts) << id;
        const Ref<SpriteRenderer> body = parts->Get<SpriteRenderer>("body"), eye = parts->Get<SpriteRenderer>("eye");
        ASSERT_TRUE(body && body->sprite && eye && eye->sprite) << id << " has no body or no eyes";
        ++(body->sprite->Name() == RigPicture::kAdultBody ? adults : children);
        if (eye->sprite->Name() == RigPicture::kRoundEyes) ++roundEyed;
    }
    EXPECT_GT(adults, 0) << "no character's body is called " << RigPicture::kAdultBody;
    EXPECT_GT(children, 0);
    EXPECT_GT(roundEyed, 0) << "no character's eyes are called " << RigPicture::kRoundEyes;
    EXPECT_EQ(adults + children, AssetId::kCharacterCount);
}

// Sounds

constexpr int kRate = 44100;
constexpr double kHighestPeak = -0.5;  ///< dBFS.
constexpr double kLoudnessBand = 4;    ///< dB either side of the median.

double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

/// The root mean square of the twentieths of a second within 10 dB of the loudest: the part that sounds.
double Loudness(const std::vector<float>& samples) {
    constexpr std::size_t kWindow = kRate / 20;
    std::vector<double> powers((samples.size() + kWindow - 1) / kWindow);
    for (std::size_t i = 0; i < samples.size(); ++i) powers[i / kWindow] += double(samples[i]) * samples[i] / kWindow;
    const double gate = *std::ranges::max_element(powers) / 10;
    std::erase_if(powers, [&](double power) { return power < gate; });
    return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size()));
}

/// Decodes an Ogg file to mono samples at the game's rate.
std::vector<float> Decode(const std::string& ogg, const fs::path& folder) {
    const fs::path in = folder / "in.ogg", out = folder / "out.f32";
    std::ofstream(in, std::ios::binary) << ogg;
    const std::string command =
        "sox -V1 '" + in.string() + "' -t f32 -c 1 -r " + std::to_string(kRate) + " '" + out.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("sox cannot decode it");
    std::ifstream file(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::ranges::copy(bytes, reinterpret_cast<char*>(samples.data()));
    return samples;
}

class ShippedSoundsTest : public testing::Test {
protected:
    ~ShippedSoundsTest() override { fs::remove_all(folder); }
    fs::path folder = fs::temp_directory_path() / ("shipped-sounds-" + std::to_string(::getpid()));
};

/// Loops that play on under everything else, and so ask to be quieter than the rest, by their recipes.
const std::map<std::string, std::string> kQuieterLoops = {
    {"sound:station/alarm-bell", "the drill's bell rings on while the children play"},
    {"sound:station/fire-crackle", "the practice fire crackles for as long as it burns"},
    {"sound:station/hydrant-spray", "the hydrant rushes for as long as it sprays"},
};

TEST_F(ShippedSoundsTest, EverySoundIsAsLoudAsTheOthersAndNeverClips) {
    fs::create_directories(folder);
    std::map<std::string, double> loudness;
    for (const auto& [id, stored] : shipped::Assets()) {
        if (!id.starts_with("sound:")) continue;
        const std::vector<float> samples = Decode(shipped::Payload(id, stored.at("file")), folder);
        ASSERT_FALSE(samples.empty()) << id;
        float peak = 0;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        EXPECT_LT(Decibels(peak), kHighestPeak) << id << " clips";
        loudness[id] = Decibels(Loudness(samples));
    }
    ASSERT_FALSE(loudness.empty());
    std::vector<double> levels;
    for (const auto& entry : loudness) levels.push_back(entry.second);
    std::ranges::sort(levels);
    const double median = levels[levels.size() / 2];
    for (const auto& [id, level] : loudness) {
        if (kQuieterLoops.contains(id)) {
            EXPECT_LT(level, median) << id << " is no quieter than the rest";
        } else {
            EXPECT_NEAR(level, median, kLoudnessBand) << id << " stands out of the others' loudness";
        }
    }
    RecordProperty("loudness", fmt::format("{:.1f} / {:.1f} / {:.1f} dBFS over {} sounds", levels.front(), median,
                                           levels.back(), levels.size()));
    std::cout << "loudness min / median / max: " << levels.front() << " / " << median << " / " << levels.back()
              << " dBFS over " << levels.size() << " sounds\n";
}

// Pictures

/// The list under that key of an object; empty for anything else.
const Json& ListIn(const Json& node, const char* key) {
    static const Json kNone = Json::array();
    if (!node.is_object() || !node.contains(key) || !node[key].is_array()) return kNone;
    return node[key];
}

/// The node that a reference such as "#sprite" or "#body/sprite" names, from the template's root.
const Json* NodeAt(const Json& root, std::string_view reference) {
    const Json* node = &root;
    for (const std::string& name : Split(reference.substr(1), '/')) {
        if (name.empty()) continue;
        const Json* next = nullptr;
        for (const Json& child : ListIn(*node, "children")) {
            if (child.is_object() && child.value("name", "") == name) next = &child;
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

/// The picture that a unit's "sprite" part shows; empty for none.
std::string MainPicture(const Json& unit) {
    for (const Json& component : ListIn(unit, "components")) {
        if (component.value("class", "") != "NamedReferences") continue;
        for (const Json& entry : ListIn(component, "data")) {
            if (entry.value("key", "") != "sprite" || !entry["value"].is_string()) continue;
            const Json* part = NodeAt(unit, entry.at("value").get<std::string>());
            if (!part) continue;
            for (const Json& drawn : ListIn(*part, "components")) {
                if (drawn.value("class", "") == "SpriteRenderer") return drawn.value("sprite", "");
            }
        }
    }
    return "";
}

int KindOf(const Json& unit) {
    for (const Json& component : ListIn(unit, "components")) {
        if (component.value("class", "") == "ItemStateComponent") return component.value("type", 0);
    }
    return 0;
}

/// Templates that are a thing of another name all the same, beside the reason: mostly the same thing placed in
/// another room, or given by a machine, under a name of its own. A name that only ends alike is not enough: an instant
/// camera is no camera, nor are a laboratory's safety goggles a swimmer's.
struct SameThing {
    std::string name, reason;
};
const std::map<std::string, SameThing> kSameThings = {
    {"salt-shaker", {"salt", "the one shaker of salt"}},
    {"school-globe", {"globe", "the laboratory's globe on its stand, in the school"}},
    {"flower-bed-bouquet", {"bouquet", "the bouquet that a flower bed gives"}},
    {"garden-bouquet", {"bouquet", "the bouquet, in the garden"}},
    {"theatre-bouquet", {"bouquet", "the bouquet, brought to the show"}},
    {"campfire-corn", {"ear-of-corn", "the ear of corn, held over the campfire"}},
    {"campfire-popcorn", {"popcorn", "the popcorn that the campfire pops"}},
    {"theatre-popcorn", {"popcorn", "the popcorn, at the theatre's snack bar"}},
    {"water-bucket", {"bucket", "the bucket, which carries water at home"}},
    {"theatre-bell", {"bellhop-bell", "the counter bell, the usher's at the theatre"}},
    {"restaurant-coat-stand", {"coat-stand", "the salon's coat stand, in the restaurant"}},
    {"sports-trophy", {"trophy", "the trophy, in the sports hall"}},
    {"tower-broccoli", {"broccoli", "the broccoli, stacked on the shop's shelf"}},
    {"tower-carrot", {"carrot", "the carrot, stacked on the shop's shelf"}},
    {"school-bento-box", {"bento-box", "the packed lunch, in the school"}},
    {"school-closed-book", {"closed-book", "the book, in the school"}},
    {"school-crayon", {"crayon", "the crayon, in the school"}},
    {"school-sandwich", {"sandwich", "the sandwich, in a school lunch"}},
    {"restaurant-banana", {"banana", "the banana, in the restaurant"}},
    {"restaurant-chocolate-bar", {"chocolate-bar", "the chocolate bar, in the restaurant"}},
    {"theatre-chocolate-bar", {"chocolate-bar", "the chocolate bar, at the theatre's snack bar"}},
    {"restaurant-cooked-rice", {"cooked-rice", "the bowl of rice, in the restaurant"}},
    {"restaurant-cookie", {"cookie", "the cookie, in the restaurant"}},
    {"restaurant-flatbread", {"flatbread", "the flatbread, in the restaurant"}},
    {"restaurant-green-apple", {"green-apple", "the green apple, in the restaurant"}},
    {"restaurant-hot-beverage", {"hot-beverage", "the hot drink, in the restaurant"}},
    {"restaurant-leafy-green", {"leafy-green", "the lettuce, in the restaurant"}},
    {"restaurant-rice-ball", {"rice-ball", "the rice ball, in the restaurant"}},
    {"restaurant-tangerine", {"tangerine", "the tangerine, in the restaurant"}},
    {"theatre-cup-with-straw", {"cup-with-straw", "the drink, at the theatre's snack bar"}},
    {"theatre-ice-cream", {"ice-cream", "the ice cream, at the theatre's snack bar"}},
    {"theatre-lipstick", {"lipstick", "the lipstick, in the dressing room"}},
    {"theatre-lollipop", {"lollipop", "the lollipop, at the theatre's snack bar"}},
    {"theatre-maracas", {"maracas", "the maracas, in the band"}},
    {"theatre-ribbon", {"ribbon", "the ribbon, in the dressing room"}},
    {"theatre-rose", {"rose", "the rose, brought to the show"}},
    {"theatre-shaved-ice", {"shaved-ice", "the shaved ice, at the theatre's snack bar"}},
    {"theatre-soft-ice-cream", {"soft-ice-cream", "the soft ice cream, at the theatre's snack bar"}},
    {"theatre-tulip", {"tulip", "the tulip, brought to the show"}},
    {"theatre-yo-yo", {"yo-yo", "the yo-yo, in the dressing room"}},
};

/// The name of the thing that a template is.
const std::string& ThingOf(const std::string& name) {
    const auto same = kSameThings.find(name);
    return same == kSameThings.end() ? name : same->second.name;
}

TEST(ShippedPicturesTest, NoTwoDifferentThingsShareAPicture) {
    struct Template {
        std::string name;
        int kind;
    };
    std::map<std::string, std::vector<Template>> byPicture;
    std::set<std::string> names;
    for (const auto& [id, stored] : shipped::Assets()) {
        if (!id.starts_with("template:unit/")) continue;
        const std::string name = stored["name"].is_string() ? stored["name"].get<std::string>() : id;
        names.insert(name);
        if (const std::string picture = MainPicture(stored); !picture.empty())
            byPicture[picture].push_back({name, KindOf(stored)});
    }
    for (const auto& [name, same] : kSameThings) {
        EXPECT_TRUE(names.contains(name) && names.contains(same.name))
            << name << " and " << same.name << " are listed as one thing, but not both are shipped";
    }
    const auto alike = [](const Template& a, const Template& b) {
        // A character's main picture is its bare body: its face, hair and outfit make it who it is.
        return ThingOf(a.name) == ThingOf(b.name) || (a.kind == ItemType::kCharacter && b.kind == ItemType::kCharacter);
    };
    std::vector<std::string> shared;
    for (const auto& [picture, templates] : byPicture) {
        for (std::size_t i = 0; i < templates.size(); ++i) {
            for (std::size_t j = i + 1; j < templates.size(); ++j) {
                if (!alike(templates[i], templates[j]))
                    shared.push_back(templates[i].name + " and " + templates[j].name + " show " + picture);
            }
        }
    }
    EXPECT_THAT(shared, testing::IsEmpty());
}

}  // namespace
}  // namespace rt
