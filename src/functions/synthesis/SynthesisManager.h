#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/config/ConfigRecords.h"
#include "framework/core/BaseBehaviour.h"

namespace rt {

/// What two assets dropped onto each other do.
enum class SynthesisState { kNone = 0, kOverlap = 1, kCreate = 2 };

/// The combination tables on the root object: which two assets make a third, which raw ingredients count as which
/// finished food, and which finished foods may simply be laid onto one another.
class SynthesisManager final : public BaseBehaviour {
public:
    static inline Ref<SynthesisManager> Inst;

    std::unordered_set<std::int64_t> unitDict;  ///< Every asset that takes part in a combination or a mapping.
    std::unordered_map<std::int64_t, std::int64_t> stock2FinishedProductDict;  ///< Raw ingredient to finished food.
    std::unordered_set<std::int64_t> foodDict;                                 ///< The finished foods.
    std::unordered_map<std::string, std::int64_t> dict;  ///< Combination key to the asset that the two make.

    /// Fills the tables from these rows. A pair listed twice (in either order), a pair of one asset with itself or a
    /// raw ingredient listed twice throws at that row; the rows before it stay.
    void Build(const std::vector<SynthesisConfig>& combinations, const std::vector<Stock2FinishedProduct>& stock);

    /// Whether the asset takes part in any combination.
    bool IsSynthesis(std::int64_t id) const { return unitDict.contains(id); }
    /// The finished food of a raw ingredient; any other asset is its own.
    std::int64_t GetFood(std::int64_t value) const;
    /// What `a` dropped on `b` does; `result` is written only for `kCreate`.
    SynthesisState Synthesis(std::int64_t a, std::int64_t b, std::int64_t& result) const;

    /// The key under which the combination of `a` with `b` is stored.
    static std::string Key(std::int64_t a, std::int64_t b);

private:
    void OnCreate() override;
};

}  // namespace rt
