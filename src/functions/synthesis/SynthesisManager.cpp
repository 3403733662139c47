/*
 * Answers what two assets make when one is dropped on the other, from tables that OnCreate fills
 * out of the config. Synthesis turns each asset into its finished food, looks for a combination of
 * the two, and only when there is none asks whether both are foods that may overlap.
 */
#include "functions/synthesis/SynthesisManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/config/ConfigComponent.h"
#include "framework/core/Game.h"

namespace rt {
namespace {

template <class Map, class Key, class Value>
void AddOnce(Map& map, const Key& key, const Value& value, std::string_view table) {
    if (!map.emplace(key, value).second) throw std::invalid_argument(fmt::format("{}: {} is listed twice", table, key));
}

}  // namespace

void SynthesisManager::OnCreate() {
    Inst = this;
    const Ref<ConfigComponent> config = Game::Manager<ConfigComponent>();
    Build(config->GetAll<SynthesisConfig>(), config->GetAll<Stock2FinishedProduct>());
}

// Adds to the tables without clearing them, so a second call with the same rows throws.
void SynthesisManager::Build(const std::vector<SynthesisConfig>& combinations,
                             const std::vector<Stock2FinishedProduct>& stock) {
    for (const SynthesisConfig& row : combinations) {
        // One asset with itself would be the same key twice.
        AddOnce(dict, Key(row.unitA, row.unitB), row.result, "SynthesisConfig");
        AddOnce(dict, Key(row.unitB, row.unitA), row.result, "SynthesisConfig");
        unitDict.insert(row.unitA);
        unitDict.insert(row.unitB);
    }
    for (const Stock2FinishedProduct& row : stock) {
        AddOnce(stock2FinishedProductDict, std::int64_t{row.source}, std::int64_t{row.result}, "Stock2FinishedProduct");
        // Both ids must be in unitDict, or Synthesis would turn them away at its first test, even
        // as foods that could overlap.
        unitDict.insert(row.source);
        unitDict.insert(row.result);
        foodDict.insert(row.result);
    }
}

std::int64_t SynthesisManager::GetFood(std::int64_t value) const {
    const auto found = stock2FinishedProductDict.find(value);
    return found == stock2FinishedProductDict.end() ? value : found->second;
}

SynthesisState SynthesisManager::Synthesis(std::int64_t a, std::int64_t b, std::int64_t& result) const {
    if (!IsSynthesis(a) || !IsSynthesis(b)) return SynthesisState::kNone;
    // With stock 10 to 20 and a combination of 20 and 30 into 40, dropping 10 on 30 looks up
    // "20-30" and gives 40. A combination listed for 10 itself would not be found.
    const std::int64_t c = GetFood(a);
    const std::int64_t d = GetFood(b);
    for (const std::string& key : {Key(c, d), Key(d, c)}) {
        if (const auto found = dict.find(key); found != dict.end()) {
            result = found->second;
            return SynthesisState::kCreate;
        }
    }
    return foodDict.contains(c) && foodDict.contains(d) ? SynthesisState::kOverlap : SynthesisState::kNone;
}

// The dash keeps pairs apart: 1 with 23 gives "1-23", and 12 with 3 gives "12-3".
std::string SynthesisManager::Key(std::int64_t a, std::int64_t b) { return fmt::format("{}-{}", a, b); }

}  // namespace rt
