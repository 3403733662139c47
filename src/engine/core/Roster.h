#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace rt {

/// The members that a system steps, always in the order in which they were made. It may change while it is walked:
/// who leaves or is destroyed is skipped at once, and who joins is met from the next walk on.
template <class T>
class Roster {
public:
    void Add(T& member) {
        Remove(member);
        joining_.push_back({member.EngineId(), member});
    }

    void Remove(const T& member) {
        const Entry key{member.EngineId(), nullptr};
        const auto found = std::lower_bound(members_.begin(), members_.end(), key);
        if (found != members_.end() && found->id == key.id) found->member = nullptr;
        std::erase_if(joining_, [&](const Entry& entry) { return entry.id == key.id; });
    }

    /// A failure in one visit is reported, and the walk goes on. Walks of one roster must not nest.
    template <class Visit>
    void ForEach(Visit visit) {
        Settle();
        for (const Entry& entry : members_) {
            if (T* member = entry.member.Get()) Guard([&] { visit(*member); });
        }
    }

private:
    struct Entry {
        int id;
        Ref<T> member;
        bool operator<(const Entry& other) const { return id < other.id; }
    };

    void Settle() {
        std::erase_if(members_, [](const Entry& entry) { return !entry.member; });
        if (joining_.empty()) return;
        std::sort(joining_.begin(), joining_.end());
        const auto joined = members_.insert(members_.end(), joining_.begin(), joining_.end());
        std::inplace_merge(members_.begin(), joined, members_.end());
        joining_.clear();
    }

    std::vector<Entry> members_, joining_;
};

}  // namespace rt
