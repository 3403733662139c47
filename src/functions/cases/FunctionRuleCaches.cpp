// The clips and templates that cases use, each loaded once a run.
#include "engine/assets/Resources.h"
#include "engine/core/Text.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"

namespace rt {
namespace {

constexpr const char* kTemplateFolder = "Shader/";
constexpr const char* kFilmFolder = "Picture/";

}  // namespace

// The cache in the shared instance is keyed by the bare name, without the folder. A hit is decided
// by the key being present, not by the value, so whatever the first load gave, even a null, is
// returned from then on and the load is not tried again.
Ref<Object> FunctionRule::GetGame(const std::string& name) {
    std::unordered_map<std::string, Ref<Object>>& cache = Inst().AllGame;
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
    return cache[name] = resources::Load<Object>(kTemplateFolder + name);
}

Ref<VideoClip> FunctionRule::GetVideoClip(const std::string& name) {
    std::unordered_map<std::string, Ref<VideoClip>>& cache = Inst().AllClip;
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
    return cache[name] = resources::Load<VideoClip>(kFilmFolder + name);
}

// Takes several names joined by '&' and returns their clips in that order: "a&b" gives two clips,
// and "a&a" gives the same clip twice after at most one load.
std::vector<Ref<AudioClip>> FunctionRule::GetMusic(const std::string& musicName) {
    std::unordered_map<std::string, Ref<AudioClip>>& cache = Inst().MusicClip;
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& name : Split(musicName, '&')) {
        const auto cached = cache.find(name);
        // Loading through FunctionManager happens only on a miss, and the assignment both stores
        // the clip and yields it for the list.
        clips.push_back(cached != cache.end() ? cached->second : cache[name] = FunctionManager::LoadMusic(name));
    }
    return clips;
}

}  // namespace rt
