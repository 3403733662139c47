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

// The stored template whose components list the effects: each entry of their "data" has the
// effect's id as its "key".
constexpr const char* kEffectTable = "template:table/EffectsManager";

/// The effect ids that code passes to the effects manager.
const std::vector<std::string> kCodeEffects = {
    Effect::kSparkle, Effect::kSplash,    Effect::kSleep,   Effect::kChangeClothes, Effect::kGiftOpens,
    Effect::kCombine, Effect::kTransform, Effect::kTwinkle, Effect::kTapBurst,      Effect::kSwapPuff};
/// The built-in resources that code names, by their paths.
std::vector<std::string> CodeResources() {
    // The folder prefixes belong to the names, because the test looks for these strings as they
    // stand among the names that the packed files list. A name added in code needs an entry here
    // to be checked.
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
        // A component without "data" adds nothing, while an entry without a "key" throws and so
        // fails the test that asked.
        for (const Json& entry : component.value("data", Json::array())) ids.insert(entry.at("key"));
    }
    return ids;
}

// Visits a node's own components first, then each child's in the same way; a node that lacks
// either list counts as having it empty. `value` returns a copy of the list, so the component
// handed to `visit` is gone after the loop, and a visitor must not keep a reference to it.
void VisitComponents(const Json& node, const std::function<void(const Json&)>& visit) {
    for (const Json& component : node.value("components", Json::array())) visit(component);
    for (const Json& child : node.value("children", Json::array())) VisitComponents(child, visit);
}

// Gathers the names that ship, then holds three sources of names against them: the lists of code
// names above, the picture parameters of the configuration table, and the effect fields of the
// stored templates. The failures do not stop the test, so one run reports every missing name.
TEST(ShippedNamesTest, TheEffectsAndClipsThatCodeAndTemplatesNameAreShipped) {
    const std::set<std::string> effects = EffectIds();
    for (const std::string& id : kCodeEffects) EXPECT_TRUE(effects.contains(id)) << "no effect " << id;

    std::set<std::string> listed;
    for (const auto& [name, id] : shipped::Listed()) listed.insert(name);
    for (const std::string& path : CodeResources()) EXPECT_TRUE(listed.contains(path)) << "nothing ships as " << path;
    // The picture cycle's parameter names its pictures below "Picture/".
    for (const Json& row : shipped::TableRows("FixedConfig")) {
        // The two columns are parallel lists: the parameter at place i belongs to the code at
        // place i. With codes "7,8" and parameters "1,a&b", the code 8 gets "a&b"; if it is a
        // picture cycle, "Picture/a" and "Picture/b" must both be listed. The loop ends with the
        // shorter list, so a code without a parameter is passed over.
        const std::vector<std::string> codes = Split(row.value("type", "0"), ','),
                                       parameters = Split(row.value("casetype", "0"), ',');
        for (std::size_t i = 0; i < codes.size() && i < parameters.size(); ++i) {
            const std::optional<int> code = ParseInt(codes[i]);
            // The order matters here: the number is taken apart only once it is known to have been
            // parsed. Entries that are no number, and codes of other cases, have no pictures to
            // look up.
            if (!code || FunctionDataSerialization::GetTypeAndContent(*code)[1] != Case::kPictureCycle) continue;
            for (const std::string& picture : Split(parameters[i], '&')) {
                EXPECT_TRUE(listed.contains("Picture/" + picture)) << row["Id"] << " cycles through no " << picture;
            }
        }
    }

    for (const auto& [id, stored] : shipped::Assets()) {
        // Other kinds of asset, such as sounds, have no tree of components to walk.
        if (!id.starts_with("template:")) continue;
        VisitComponents(stored, [&](const Json& component) {
            for (const std::string& field : kEffectFields) {
                // The field may be absent, but once it is there its value is looked up as it
                // stands, an empty string included.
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
    // The templates have to be loaded before a test body runs, because `Every` and the tests read
    // them from `UnitsAll::Inst`.
    ShippedAnimationsTest() { BootToTitle(); }

    // Collects the components of one class from all loaded templates, each with the id of its
    // template so that a failure can say where it is. One template may appear several times.
    // Inactive parts are included, since a part that starts out hidden can still name an animation
    // that is played later.
    template <class T>
    static std::vector<std::pair<std::int64_t, Ref<T>>> Every() {
        std::vector<std::pair<std::int64_t, Ref<T>>> found;
        for (const auto& [id, unit] : UnitsAll::Inst->AllGame) {
            for (const Ref<T>& component : unit->template GetComponentsInChildren<T>(Inactive::kInclude))
                found.emplace_back(id, component);
        }
        return found;
    }

    // Counts the check before making it, so `checked` tells how many names were looked at, not how
    // many were found. A missing skeleton fails the expectation and is not dereferenced, so
    // callers may pass null.
    void ExpectAnimation(std::int64_t id, const Ref<SkeletonAnimation>& skeleton, const std::string& name) {
        ++checked;
        EXPECT_TRUE(skeleton && skeleton->HasAnimation(name)) << id << " has no animation \"" << name << "\"";
    }
    // The counterpart of `ExpectAnimation` for animator states. A missing animator, an animator
    // without data and an unknown state each fail in the same way, without a null being followed.
    void ExpectState(std::int64_t id, const Ref<Animator>& animator, const std::string& name) {
        ++checked;
        EXPECT_TRUE(animator && animator->data && animator->data->FindState(name))
            << id << " has no animator state \"" << name << "\"";
    }

    // Lets a test notice that it checked nothing: if no template had the components it looks for,
    // its loops would pass without one expectation.
    int checked = 0;
};

// Covers the names that are stored in the templates themselves, as fields beside the skeleton or
// animator that has to know them. The next test covers names and targets that are settled in code.
TEST_F(ShippedAnimationsTest, EveryAnimationThatATemplateNamesIsInItsSkeleton) {
    for (const auto& [id, skeleton] : Every<SkeletonAnimation>()) {
        // A skeleton may leave its own animation empty, which means that it names none. The
        // components below get no such exemption: an empty name there is looked up and has to
        // exist.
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
    // A part that is not set gives a null animator, which `ExpectState` then reports as a failure
    // with the template's id.
    const auto doorOf = [](const Ref<Object>& door) { return door ? door->GetComponent<Animator>() : nullptr; };
    // The cases that open, pour and perform flip the first animator below a unit that has cases between two states.
    for (const Json& row : shipped::TableRows("FixedConfig")) {
        const std::int64_t id = row["Id"].get<std::int64_t>();
        const auto unit = UnitsAll::Inst->AllGame.find(id);
        // The type "0" stands for a row without cases, and is also what a missing column reads as.
        // A row whose unit is not among the loaded templates is skipped as well, since there is
        // nothing to look into.
        if (row.value("type", "0") == "0" || unit == UnitsAll::Inst->AllGame.end()) continue;
        // A unit without an animator passes: having cases does not oblige it to have one. If it
        // has one, that animator must know every state in `kAnimatorStates`.
        if (const Ref<Animator> animator = unit->second->GetComponentInChildren<Animator>()) {
            for (const char* name : FunctionCompent::kAnimatorStates) ExpectState(id, animator, name);
        }
    }
    // Counts ovens and sliding doors together, so the check at the end asks for at least one of
    // either class, not one of each.
    int doors = 0;
    for (const auto& [id, oven] : Every<KaoxiangFunction>()) {
        ++doors;
        for (const char* name : {"0", "1"}) ExpectState(id, doorOf(oven->Door), name);
    }
    for (const auto& [id, belt] : Every<BeltGift>()) {
        const Ref<Object> button = belt->Entity().Find("beltOpen");
        // The animator set on the belt comes first, and the one on its part "beltOpen" is the
        // fallback. If the belt has neither, null goes on to `ExpectState` and fails there.
        const Ref<Animator> pressed = belt->animBeltOpen ? belt->animBeltOpen : doorOf(button);
        for (const char* name : {"0", "1"}) ExpectState(id, pressed, name);
    }
    for (const auto& [id, dispenser] : Every<ChemicalAgent>()) {
        ExpectState(id, dispenser->animator, ChemicalAgent::kRunning);
        ExpectState(id, dispenser->animator, ChemicalAgent::kStopped);
    }
    // Unlike the oven, whose states are the fixed names "0" and "1", this door brings the names of
    // its two states in its own fields.
    for (const auto& [id, door] : Every<SongBingMenFunction>()) {
        ++doors;
        ExpectState(id, doorOf(door->goDoor), door->nameOpen);
        ExpectState(id, doorOf(door->goDoor), door->nameClose);
    }
    // The followers play on the skeleton of the toggle that they follow.
    const auto toggleOf = [](const Component& follower) {
        // The toggle is looked for on the follower's own object, not above or below it. A follower
        // without a toggle there gives null, and the check that uses it fails.
        const Ref<BoSke> toggle = follower.Entity().GetComponent<BoSke>();
        return toggle ? toggle->ske : nullptr;
    };
    for (const auto& [id, follower] : Every<BoAddSke>()) {
        ExpectAnimation(id, toggleOf(*follower), follower->skeName);
        ExpectAnimation(id, toggleOf(*follower), follower->AddSkeName);
    }
    for (const auto& [id, bubble] : Every<BoPlayOnceSkeRemove>()) {
        // Here the skeleton can come from two places: a `BoOnceSke` on the same object is taken
        // first, and only without one does the `BoSke` toggle supply it.
        const Ref<BoOnceSke> once = bubble->Entity().GetComponent<BoOnceSke>();
        ExpectAnimation(id, once ? once->ske : toggleOf(*bubble), bubble->skeName);
    }
    for (const auto& [id, prop] : Every<BooAgentia>()) {
        // The prop may name several animations, and each is checked on its one skeleton. An empty
        // list makes no check.
        for (const std::string& name : prop->skeletonNames) ExpectAnimation(id, prop->skeleton, name);
    }
    // A tube's liquid boils away in the one cup that tubes pour into, by the tube's animation.
    const auto cup = UnitsAll::Inst->AllGame.find(BoTestTubeCup::kAssetId);
    // The component is taken from the cup's root and may be null, either because the template is
    // not there or because it lacks the component. That matters only if some tube is shipped, so
    // it is tested inside the loop.
    const Ref<BoTestTubeCup> boiling =
        cup == UnitsAll::Inst->AllGame.end() ? nullptr : cup->second->GetComponent<BoTestTubeCup>();
    for (const auto& [id, tube] : Every<BoTestTube>()) {
        EXPECT_TRUE(boiling) << id << " pours into no cup " << BoTestTubeCup::kAssetId;
        // The tube holds the name, but the skeleton is the cup's, which is why the check runs
        // under the cup's id. Without a cup the expectation above has already failed, and there is
        // no skeleton to ask.
        if (boiling) ExpectAnimation(BoTestTubeCup::kAssetId, boiling->ske, tube->skeName);
    }
    EXPECT_GT(doors, 0) << "no oven nor door is shipped";
}

/// The pictures that the rig takes from the built-in resources by name, and the names by which it tells a grown-up
/// from a child and round eyes from others, against the game as shipped.
TEST_F(ShippedAnimationsTest, TheRigsPicturesAndTheNamesItReadsAreShipped) {
    // Reports a missing picture and still returns, so the remaining pictures are tried too. The
    // caller has to expect a null sprite.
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
        // A picture that failed to load is already reported. Without this condition, two missing
        // ones would compare equal and be reported again as one picture.
        if (a && b) {
            // Compares which sprite object each name leads to, not the pixels: two separate
            // sprites that look the same would pass.
            EXPECT_NE(a.Get(), b.Get()) << one << " and " << other << " are one picture";
        }
    }

    int adults = 0, children = 0, roundEyed = 0;
    for (const auto& [id, unit] : UnitsAll::Inst->AllGame) {
        if (!AssetId::IsCharacter(id)) continue;
        const Ref<NamedReferences> parts = unit->GetComponent<NamedReferences>();
        ASSERT_TRUE(parts) << id;
        const Ref<SpriteRenderer> body = parts->Get<SpriteRenderer>("body"), eye = parts->Get<SpriteRenderer>("eye");
        // The test stops at the first character without these parts, because the lines below read
        // the names of both sprites.
        ASSERT_TRUE(body && body->sprite && eye && eye->sprite) << id << " has no body or no eyes";
        // Whatever is not called by the adult body's name counts as a child. If that picture were
        // renamed, every character would land among the children, and the check for at least one
        // adult would catch it.
        ++(body->sprite->Name() == RigPicture::kAdultBody ? adults : children);
        if (eye->sprite->Name() == RigPicture::kRoundEyes) ++roundEyed;
    }
    EXPECT_GT(adults, 0) << "no character's body is called " << RigPicture::kAdultBody;
    EXPECT_GT(children, 0);
    EXPECT_GT(roundEyed, 0) << "no character's eyes are called " << RigPicture::kRoundEyes;
    // Each character was counted in exactly one of the two groups, so their sum is the number of
    // characters loaded, and a lost or an additional one shows here.
    EXPECT_EQ(adults + children, AssetId::kCharacterCount);
}

// Sounds

constexpr int kRate = 44100;
// As an amplitude this is about 0.944 of full scale, so a sound has to keep a little room below
// the limit of 1.
constexpr double kHighestPeak = -0.5;  ///< dBFS.
// With a median of -20 dBFS, for example, levels from -24 to -16 pass.
constexpr double kLoudnessBand = 4;    ///< dB either side of the median.

// Full scale, 1, gives 0 dB, and half of it about -6. The floor of 1e-9 turns silence into -180
// dB, where the logarithm of zero would be minus infinity.
double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

/// The root mean square of the twentieths of a second within 10 dB of the loudest: the part that sounds.
double Loudness(const std::vector<float>& samples) {
    // At 44100 samples a second, a window is 2205 samples long.
    constexpr std::size_t kWindow = kRate / 20;
    // Rounds up so that a last, partly filled window has its place: 44100 samples make 20 windows,
    // 44101 make 21. That last window is still divided by the full length, so a short tail counts
    // as quieter than it is.
    std::vector<double> powers((samples.size() + kWindow - 1) / kWindow);
    for (std::size_t i = 0; i < samples.size(); ++i) powers[i / kWindow] += double(samples[i]) * samples[i] / kWindow;
    // These are powers, not amplitudes, so a tenth is 10 dB down. The samples must not be empty,
    // or there would be no largest element; the caller asserts that first.
    const double gate = *std::ranges::max_element(powers) / 10;
    // Drops pauses and fading tails, so that a short sound followed by silence is not rated as
    // quiet. Powers of 0.04, 0.01 and 0.001 give a gate of 0.004; the first two stay, their mean
    // is 0.025, and its root of 0.158 is about -16 dB. The loudest window stays in any case, so
    // the division below has at least one window.
    std::erase_if(powers, [&](double power) { return power < gate; });
    return std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size()));
}

/// Decodes an Ogg file to mono samples at the game's rate.
std::vector<float> Decode(const std::string& ogg, const fs::path& folder) {
    // Each call writes over the same two files, so the folder must exist beforehand and two calls
    // must not share it at the same time.
    const fs::path in = folder / "in.ogg", out = folder / "out.f32";
    // The stream is a temporary that closes at the end of this statement, which puts the whole
    // file on disk before sox opens it.
    std::ofstream(in, std::ios::binary) << ogg;
    const std::string command =
        "sox -V1 '" + in.string() + "' -t f32 -c 1 -r " + std::to_string(kRate) + " '" + out.string() + "' 2>&1";
    // A status other than zero also covers a machine on which sox is not installed.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("sox cannot decode it");
    std::ifstream file(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // The output has no header, just 32-bit floats one after the other, so the size in bytes gives
    // the number of samples and the bytes can be copied straight into them.
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::ranges::copy(bytes, reinterpret_cast<char*>(samples.data()));
    return samples;
}

// Owns a scratch folder for the decoder. The process id in its name keeps test processes that run
// side by side out of each other's files, and the destructor clears it away even when an assertion
// ends the test early.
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

// Works in two passes, because the measure of each sound is the median of them all: the first
// decodes every sound, checks its peak and notes its loudness, and the second compares each level
// with the median.
TEST_F(ShippedSoundsTest, EverySoundIsAsLoudAsTheOthersAndNeverClips) {
    fs::create_directories(folder);
    std::map<std::string, double> loudness;
    for (const auto& [id, stored] : shipped::Assets()) {
        if (!id.starts_with("sound:")) continue;
        const std::vector<float> samples = Decode(shipped::Payload(id, stored.at("file")), folder);
        // This has to come before `Loudness`, which cannot work on an empty list.
        ASSERT_FALSE(samples.empty()) << id;
        float peak = 0;
        // Takes the magnitude, since a wave can reach the limit on its negative side as well.
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        EXPECT_LT(Decibels(peak), kHighestPeak) << id << " clips";
        loudness[id] = Decibels(Loudness(samples));
    }
    ASSERT_FALSE(loudness.empty());
    std::vector<double> levels;
    for (const auto& entry : loudness) levels.push_back(entry.second);
    std::ranges::sort(levels);
    // With an even number of sounds this is the upper of the two middle levels: of four sorted
    // levels, the third. The quieter loops are part of the list as well.
    const double median = levels[levels.size() / 2];
    for (const auto& [id, level] : loudness) {
        if (kQuieterLoops.contains(id)) {
            // A loop from that list only has to lie below the median. The band does not apply to
            // it, so it may be quieter than the band's lower edge.
            EXPECT_LT(level, median) << id << " is no quieter than the rest";
        } else {
            EXPECT_NEAR(level, median, kLoudnessBand) << id << " stands out of the others' loudness";
        }
    }
    // Leaves the spread in the test report on success too, so that a slow drift can be seen before
    // a sound leaves the band.
    RecordProperty("loudness", fmt::format("{:.1f} / {:.1f} / {:.1f} dBFS over {} sounds", levels.front(), median,
                                           levels.back(), levels.size()));
    std::cout << "loudness min / median / max: " << levels.front() << " / " << median << " / " << levels.back()
              << " dBFS over " << levels.size() << " sounds\n";
}

// Pictures

/// The list under that key of an object; empty for anything else.
const Json& ListIn(const Json& node, const char* key) {
    // The function returns a reference, so the empty list has to outlive the call. Otherwise the
    // reference points into `node`, and is good for as long as that is.
    static const Json kNone = Json::array();
    if (!node.is_object() || !node.contains(key) || !node[key].is_array()) return kNone;
    return node[key];
}

/// The node that a reference such as "#sprite" or "#body/sprite" names, from the template's root.
const Json* NodeAt(const Json& root, std::string_view reference) {
    // Walks down one name at a time: "#body/sprite" goes from the root to its child "body" and on
    // to that one's child "sprite", while a bare "#" stays at the root. The first character is cut
    // off unseen, so the reference must not be empty. The result points into `root`.
    const Json* node = &root;
    for (const std::string& name : Split(reference.substr(1), '/')) {
        if (name.empty()) continue;
        const Json* next = nullptr;
        for (const Json& child : ListIn(*node, "children")) {
            // The search does not stop at a match, so among children of the same name the last one
            // is taken.
            if (child.is_object() && child.value("name", "") == name) next = &child;
        }
        // One missing step makes the whole reference lead nowhere; it does not settle for the
        // nearest node above.
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

/// The picture that a unit's "sprite" part shows; empty for none.
std::string MainPicture(const Json& unit) {
    // Goes from the root's `NamedReferences` to the entry with the key "sprite", follows its
    // reference to a part, and takes the picture of the first `SpriteRenderer` there. An entry
    // that leads to no part is passed over.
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

// The type in the first `ItemStateComponent` at the template's root. Both a missing component and
// a missing type read as 0.
int KindOf(const Json& unit) {
    for (const Json& component : ListIn(unit, "components")) {
        if (component.value("class", "") == "ItemStateComponent") return component.value("type", 0);
    }
    return 0;
}

/// The drawing that a picture comes from: the same icon or file at any size, in any colours, about any pivot.
std::string DrawingOf(const std::string& picture) {
    // What follows the question mark goes first, because the size can be recognised only at the
    // very end: "cup@64?red" becomes "cup@64" and then "cup". Without a question mark the whole
    // name is kept.
    std::string drawing = picture.substr(0, picture.find('?'));
    // Cuts at the last "@" only when at least one digit and nothing else follows it. "cup@" and
    // "cup@2x" therefore stay as they are, since the sign may be part of the name.
    if (const std::size_t at = drawing.rfind('@'); at != std::string::npos && at + 1 < drawing.size() &&
                                                   std::all_of(drawing.begin() + std::ptrdiff_t(at) + 1, drawing.end(),
                                                               [](char c) { return c >= '0' && c <= '9'; }))
        drawing.resize(at);
    return drawing;
}

/// Templates that are one thing under several names, beside the reason: mostly the same thing placed in another
/// room, given by a machine, or made in other colours. A name that only ends alike is not enough: an instant camera
/// is no camera, nor are a laboratory's safety goggles a swimmer's.
struct OneThing {
    // The first name stands for the whole group: `ThingOf` answers with it for each of the others.
    std::vector<std::string> names;
    // Has no part in the comparison, and appears in the failure message when a listed name is not
    // shipped.
    std::string reason;
};
// Each name must be that of a shipped unit template and may stand in just one group; the picture
// test checks both. When a template is renamed or dropped, its entry here has to follow.
const std::vector<OneThing> kOneThings = {
    // Placed in other rooms, or given by a machine.
    {{"salt", "salt-shaker"}, "the one shaker of salt"},
    {{"globe", "school-globe"}, "the laboratory's globe on its stand, in the school"},
    {{"bouquet", "flower-bed-bouquet", "garden-bouquet", "theatre-bouquet", "magic-bouquet"},
     "the bouquet: from a flower bed, in the garden, brought to the show, out of the magician's sleeve"},
    {{"ear-of-corn", "campfire-corn", "tower-ear-of-corn"},
     "the ear of corn, held over the campfire, stacked in the shop"},
    {{"popcorn", "campfire-popcorn", "theatre-popcorn", "restaurant-popcorn"},
     "the popcorn that the campfire pops, at the theatre's snack bar, in the restaurant"},
    {{"bucket", "water-bucket"}, "the bucket, which carries water at home"},
    {{"bellhop-bell", "theatre-bell", "counter-bell"}, "the counter bell, the usher's at the theatre, the shop's"},
    {{"coat-stand", "restaurant-coat-stand"}, "the salon's coat stand, in the restaurant"},
    {{"trophy", "sports-trophy"}, "the trophy, in the sports hall"},
    {{"broccoli", "tower-broccoli"}, "the broccoli, stacked on the shop's shelf"},
    {{"carrot", "tower-carrot"}, "the carrot, stacked on the shop's shelf"},
    {{"banana", "restaurant-banana", "tower-banana"}, "the banana, in the restaurant, stacked in the shop"},
    {{"bell-pepper", "tower-bell-pepper"}, "the pepper, stacked on the shop's shelf"},
    {{"cucumber", "tower-cucumber"}, "the cucumber, stacked on the shop's shelf"},
    {{"eggplant", "tower-eggplant"}, "the aubergine, stacked on the shop's shelf"},
    {{"onion", "tower-onion"}, "the onion, stacked on the shop's shelf"},
    {{"potato", "tower-potato"}, "the potato, stacked on the shop's shelf"},
    {{"red-apple", "tower-red-apple"}, "the apple, stacked on the shop's shelf"},
    {{"strawberry", "tower-strawberry"}, "the strawberry, stacked on the shop's shelf"},
    {{"tomato", "tower-tomato"}, "the tomato, stacked on the shop's shelf"},
    {{"bento-box", "school-bento-box"}, "the packed lunch, in the school"},
    {{"closed-book", "school-closed-book", "shut-book"}, "the book, in the school, shut on a shelf"},
    {{"green-book", "school-green-book"}, "the green book, in the school"},
    {{"crayon", "school-crayon"}, "the crayon, in the school"},
    {{"sandwich", "school-sandwich"}, "the sandwich, in a school lunch"},
    {{"chocolate-bar", "restaurant-chocolate-bar", "theatre-chocolate-bar"},
     "the chocolate bar, in the restaurant, at the theatre's snack bar"},
    {{"cooked-rice", "restaurant-cooked-rice"}, "the bowl of rice, in the restaurant"},
    {{"cookie", "restaurant-cookie", "theatre-cookie"}, "the cookie, in the restaurant, at the theatre's snack bar"},
    {{"flatbread", "restaurant-flatbread"}, "the flatbread, in the restaurant"},
    {{"green-apple", "restaurant-green-apple", "school-green-apple"},
     "the green apple, in the restaurant, in the school"},
    {{"hot-beverage", "restaurant-hot-beverage"}, "the hot drink, in the restaurant"},
    {{"leafy-green", "restaurant-leafy-green"}, "the lettuce, in the restaurant"},
    {{"rice-ball", "restaurant-rice-ball"}, "the rice ball, in the restaurant"},
    {{"tangerine", "restaurant-tangerine", "school-tangerine"}, "the tangerine, in the restaurant, in the school"},
    {{"pear", "school-pear"}, "the pear, in the school"},
    {{"fish", "restaurant-fish"}, "the fish, in the restaurant's kitchen"},
    {{"meat-on-bone", "restaurant-meat-on-bone"}, "the meat on the bone, in the restaurant"},
    {{"pancakes", "restaurant-pancakes"}, "the pancakes, in the restaurant"},
    {{"sheaf-of-rice", "restaurant-sheaf-of-rice"}, "the sheaf of rice, in the restaurant"},
    {{"ice-cream", "theatre-ice-cream", "restaurant-ice-cream"},
     "the ice cream, at the theatre's snack bar, in the restaurant"},
    {{"cup-with-straw", "theatre-cup-with-straw"}, "the drink, at the theatre's snack bar"},
    {{"beverage-box", "theatre-beverage-box"}, "the juice box, at the theatre's snack bar"},
    {{"candy", "theatre-candy"}, "the sweet, at the theatre's snack bar"},
    {{"cupcake", "theatre-cupcake"}, "the cupcake, at the theatre's snack bar"},
    {{"custard", "theatre-custard"}, "the custard, at the theatre's snack bar"},
    {{"doughnut", "theatre-doughnut"}, "the doughnut, at the theatre's snack bar"},
    {{"pretzel", "theatre-pretzel"}, "the pretzel, at the theatre's snack bar"},
    {{"lollipop", "theatre-lollipop"}, "the lollipop, at the theatre's snack bar"},
    {{"shaved-ice", "theatre-shaved-ice"}, "the shaved ice, at the theatre's snack bar"},
    {{"soft-ice-cream", "theatre-soft-ice-cream"}, "the soft ice cream, at the theatre's snack bar"},
    {{"lipstick", "theatre-lipstick"}, "the lipstick, in the dressing room"},
    {{"ribbon", "theatre-ribbon"}, "the ribbon, in the dressing room"},
    {{"ballet-shoes", "theatre-ballet-shoes"}, "the ballet shoes, in the dressing room"},
    {{"folding-hand-fan", "theatre-folding-hand-fan"}, "the fan, in the dressing room"},
    {{"salon-top-hat", "theatre-top-hat"}, "the top hat, in the salon and in the dressing room"},
    {{"magic-wand", "salon-magic-wand", "theatre-wand"}, "the magic wand, in the salon and on the stage"},
    {{"teddy-bear", "theatre-teddy-bear"}, "the teddy bear, brought to the show"},
    {{"balloon", "theatre-balloon"}, "the balloon, at the show"},
    {{"confetti-ball", "theatre-confetti-ball"}, "the confetti ball, at the show"},
    {{"party-popper", "theatre-party-popper", "sparkle-popper"},
     "the party popper, at the show, and the one that sparkles"},
    {{"theatre-tickets", "ticket"}, "the admission ticket"},
    {{"maracas", "theatre-maracas"}, "the maracas, in the band"},
    {{"accordion", "theatre-accordion"}, "the accordion, in the band"},
    {{"trumpet", "theatre-trumpet"}, "the trumpet, in the band"},
    {{"drum", "school-drum", "theatre-drum"}, "the drum, in the school and in the band"},
    {{"violin", "school-violin", "theatre-violin"}, "the violin, in the school and in the band"},
    {{"guitar", "school-guitar"}, "the guitar, in the school"},
    {{"musical-keyboard", "school-musical-keyboard"}, "the keyboard, in the school"},
    {{"rose", "theatre-rose"}, "the rose, brought to the show"},
    {{"tulip", "theatre-tulip"}, "the tulip, brought to the show"},
    {{"yo-yo", "theatre-yo-yo", "hall-yo-yo", "school-yo-yo"}, "the yo-yo, in the dressing room, the hall, the school"},
    {{"abacus", "school-abacus"}, "the abacus, in the school"},
    {{"backpack", "school-backpack", "school-backpack-blue", "school-backpack-green", "school-backpack-purple"},
     "the backpack, and the school's in four colours"},
    {{"seedling", "school-seedling"}, "the seedling, grown in the school"},
    {{"t-rex", "school-t-rex"}, "the toy dinosaur, in the school"},
    {{"hall-clipboard", "lab-clipboard", "school-clipboard"},
     "the clipboard, in the hall, the laboratory and the school"},
    {{"lab-spiral-notepad", "school-spiral-notepad"}, "the notepad, in the laboratory and the school"},
    {{"lab-stopwatch", "hand-stopwatch"}, "the stopwatch, in the laboratory and held by a coach"},
    {{"magnifying-glass", "magnifier"}, "the magnifying glass"},
    {{"hall-sports-medal", "school-sports-medal"}, "the medal, in the hall and the school"},
    {{"hall-softball", "school-softball"}, "the softball, in the hall and the school"},
    {{"soccer-ball", "football"}, "the football"},
    {{"volleyball", "hall-volleyball"}, "the volleyball, in the hall"},
    {{"baseball", "hall-baseball"}, "the baseball, in the hall"},
    {{"basketball", "sports-basketball"}, "the basketball, in the sports hall"},
    {{"tennis", "tennis-ball"}, "the tennis ball"},
    {{"megaphone", "hall-megaphone"}, "the megaphone, the coach's in the hall"},
    {{"sunglasses", "salon-sunglasses"}, "the sunglasses, in the salon"},
    {{"glasses", "little-glasses"}, "the glasses, in a child's size"},
    {{"handbag", "hanging-handbag"}, "the handbag, hung on its hook"},
    {{"clutch-bag", "hanging-clutch-bag"}, "the clutch bag, hung on its hook"},
    {{"purse", "hanging-purse"}, "the purse, hung on its hook"},
    {{"womans-hat", "hanging-womans-hat"}, "the hat, hung on its hook"},
    {{"coin", "shiny-coin"}, "the coin, found shining"},
    {{"egg", "laid-egg"}, "the egg, just laid"},
    {{"honey-pot", "dripping-honey"}, "the honey pot, dripping"},
    {{"loose-tooth", "baby-tooth"}, "the milk tooth that comes out"},
    {{"gem-stone", "blue-gem", "green-gem", "red-gem"}, "the gem, in its colours"},
    {{"toothbrush", "toothbrush-green", "toothbrush-pink"}, "the toothbrush, in its colours"},
    {{"rabbit", "magic-rabbit"}, "the rabbit, out of the magician's hat"},
    {{"unicorn", "toy-unicorn"}, "the toy unicorn, on the shop's belt"},
    // Furniture and things of one drawing in the colours of the room that they stand in, or in several colours.
    {{"bedside-table", "fairy-table"}, "the bedside table, the fairy room's"},
    {{"home-chair", "school-chair", "teacher-chair", "waiting-chair"}, "the chair, in the school and the waiting room"},
    {{"rug-round", "dentist-rug", "fairy-rug", "lab-rug", "reading-rug"}, "the round rug, in each room's colours"},
    {{"sofa", "sofa-bed"}, "the sofa, the one that unfolds into a bed"},
    {{"toy-box", "dentist-toy-box"}, "the toy box, in the waiting room"},
    {{"kitchen-cupboard", "surgery-wall-cupboard"}, "the wall cupboard, in the surgery"},
    {{"lab-cabinet", "surgery-cabinet"}, "the cabinet, in the surgery"},
    {{"test-tube-coral", "test-tube-grape", "test-tube-leaf", "test-tube-sun"},
     "the test tube, by its liquid's colour"},
    {{"orange-juice-tap", "strawberry-milk-tap", "hot-cocoa-tap"}, "the drinks tap, by the drink that it pours"},
    {{"orange-juice-bottle", "milk-bottle"}, "the bottle, by what it holds"},
    {{"stool", "dentist-stool"}, "the stool, in the surgery"},
    {{"shelf-short", "fairy-shelf"}, "the short shelf, the fairy room's"},
    {{"salon-door", "dentist-door", "laboratory-door", "school-door", "sports-door", "station-door"},
     "the door to the street, in each room's colours"},
    {{"dye-blue", "dye-green", "dye-pink", "dye-purple", "dye-red", "dye-yellow"},
     "the bottle of hair dye, by its colour"},
    {{"magazine-table", "dentist-table", "lab-table", "music-table"}, "the low table, in each room's colours"},
    {{"pouf", "fairy-pouf"}, "the pouf, the fairy room's"},
    {{"reception-desk", "dentist-desk", "police-desk"}, "the front desk, in each room's colours"},
    {{"salon-sofa", "dentist-sofa", "station-bench"}, "the waiting room's sofa, in each room's colours"},
    {{"styling-chair", "hair-machine-chair", "curl-machine-chair"}, "the salon's chair, by the machine beside it"},
    {{"salon-trolley", "tool-trolley"}, "the trolley, the dentist's"},
    {{"wash-basin", "dentist-basin"}, "the basin, the dentist's"},
    {{"gift-box-coral", "gift-box-gold", "gift-box-grape", "gift-box-leaf", "gift-box-sky", "gift-box-teal",
      "belt-gift-square"},
     "the gift box, in its colours, and as the belt wraps it"},
    {{"grocery-shelf", "toy-shelf"}, "the shop's shelves, the toy corner's in coral"},
    {{"ski-helmet", "ski-helmet-teal"}, "the ski helmet, in its colours"},
    {{"training-cone", "training-cone-sun"}, "the training cone, in its colours"},
    {{"hula-hoop", "hula-hoop-teal"}, "the hula hoop, in its colours"},
    {{"skipping-rope", "skipping-rope-leaf"}, "the skipping rope, in its colours"},
    {{"folded-towel-coral", "folded-towel-leaf"}, "the folded towel, in its colours"},
    {{"hanging-towel-grape", "hanging-towel-sun", "hanging-towel-teal"}, "the hanging towel, in its colours"},
    {{"water-bottle-coral", "water-bottle-sky", "water-bottle-teal"}, "the water bottle, in its colours"},
};

/// The name of the thing that a template is: the first of its names.
const std::string& ThingOf(const std::string& name) {
    // Turned round once, on the first call, from groups into a map of name to first name, since
    // the picture test asks for two names with every pair it compares.
    static const std::map<std::string, std::string> kThings = [] {
        std::map<std::string, std::string> things;
        for (const OneThing& thing : kOneThings) {
            // A name that stood in two groups would keep the first, as `emplace` does not replace;
            // the picture test reports such a name.
            for (const std::string& other : thing.names) things.emplace(other, thing.names.front());
        }
        return things;
    }();
    const auto found = kThings.find(name);
    // "tower-banana" and "restaurant-banana" both give "banana", while an unlisted name stands for
    // itself. In that case the reference returned is the argument's own, so the caller's string
    // has to live as long as the result is used.
    return found == kThings.end() ? name : found->second;
}

// Groups the unit templates by the drawing of their main picture, checks the list of known groups
// against the shipped names, and then reports each pair within a drawing that is neither one thing
// nor two characters.
TEST(ShippedPicturesTest, NoTwoDifferentThingsShareAPicture) {
    struct Template {
        std::string name;
        int kind;
    };
    std::map<std::string, std::vector<Template>> byPicture;  // By the drawing that they come from.
    std::set<std::string> names;
    for (const auto& [id, stored] : shipped::Assets()) {
        if (!id.starts_with("template:unit/")) continue;
        // A template without a name of its own goes by its asset id, so it can still be told apart
        // in the messages.
        const std::string name = stored["name"].is_string() ? stored["name"].get<std::string>() : id;
        names.insert(name);
        // The name was noted above in any case, so a unit without a main picture may be listed in
        // `kOneThings`. It is kept out of the comparison, where all such units would seem to share
        // the empty picture.
        if (const std::string picture = MainPicture(stored); !picture.empty())
            byPicture[DrawingOf(picture)].push_back({name, KindOf(stored)});
    }
    std::set<std::string> listed;
    for (const OneThing& thing : kOneThings) {
        for (const std::string& name : thing.names) {
            EXPECT_TRUE(names.contains(name)) << name << " is listed as " << thing.reason << ", but is not shipped";
            // `insert` reports whether the name was new, which catches one that stands twice, in
            // two groups or within the same one.
            EXPECT_TRUE(listed.insert(name).second) << name << " is listed as two things";
        }
    }
    const auto alike = [](const Template& a, const Template& b) {
        // A character's main picture is its bare body: its face, hair and outfit make it who it is.
        return ThingOf(a.name) == ThingOf(b.name) || (a.kind == ItemType::kCharacter && b.kind == ItemType::kCharacter);
    };
    std::vector<std::string> shared;
    for (const auto& [picture, templates] : byPicture) {
        for (std::size_t i = 0; i < templates.size(); ++i) {
            // Starting after i compares each pair once and no template with itself: three
            // templates on one drawing make three pairs, a single one makes none.
            for (std::size_t j = i + 1; j < templates.size(); ++j) {
                if (!alike(templates[i], templates[j]))
                    shared.push_back(templates[i].name + " and " + templates[j].name + " show " + picture);
            }
        }
    }
    // The pairs are collected first, so that one failure shows them all together.
    EXPECT_THAT(shared, testing::IsEmpty());
}

}  // namespace
}  // namespace rt
