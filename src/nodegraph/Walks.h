#pragma once

#include <concepts>
#include <deque>
#include <unordered_set>
#include <vector>

namespace rt::nodegraph {

/// A node that knows who sends to it (its lefts) and whom it sends to (its rights).
template <class T>
concept INode = requires(const T& node) {
    requires std::same_as<decltype(node.GetLefts()), std::vector<T*>>;
    requires std::same_as<decltype(node.GetRights()), std::vector<T*>>;
};

struct TreeHelper {
    /// Everything linked to `start`, breadth first, with senders pulled in ahead of their receivers as they are
    /// discovered. That is no strict topological order, and so it exists for cycles too.
    template <INode T>
    static std::vector<T*> ForEach(T& start) {
        std::vector<T*> order;
        std::unordered_set<T*> seen{&start}, emitted;
        for (std::deque<T*> queue{&start}; !queue.empty() && emitted.size() < seen.size(); queue.pop_front()) {
            T* node = queue.front();
            const std::size_t known = seen.size();
            for (T* left : node->GetLefts()) {
                if (seen.insert(left).second) queue.push_back(left);
            }
            if (seen.size() > known) continue;  // The node comes back as a right of those senders.

            if (emitted.insert(node).second) order.push_back(node);
            for (T* right : node->GetRights()) {
                seen.insert(right);
                queue.push_back(right);
            }
        }
        return order;
    }
};

struct BFSHelper {
    /// `start` and the members of `array` that can be reached from it by steps that `filter(from, to)` accepts.
    template <class List, class T, class Filter>
    static std::vector<T> BFSForEach(const List& array, T start, Filter filter) {
        std::vector<T> reached{start};
        std::unordered_set<T> seen{start};
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const T& other : array) {
                if (seen.contains(other) || !filter(reached[next], other)) continue;
                seen.insert(other);
                reached.push_back(other);
            }
        }
        return reached;
    }
};

}  // namespace rt::nodegraph
