// The clips that cases play, each loaded once a run.
#include "engine/core/Text.h"
#include "functions/cases/FunctionManager.h"
#include "functions/cases/FunctionRule.h"

namespace rt {

std::vector<Ref<AudioClip>> FunctionRule::GetMusic(const std::string& musicName) {
    std::unordered_map<std::string, Ref<AudioClip>>& cache = Inst().MusicClip;
    std::vector<Ref<AudioClip>> clips;
    for (const std::string& name : Split(musicName, '&')) {
        const auto cached = cache.find(name);
        clips.push_back(cached != cache.end() ? cached->second : cache[name] = FunctionManager::LoadMusic(name));
    }
    return clips;
}

}  // namespace rt
