#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Ref.h"

namespace rt {

/// A function that ends with its owner: `{this, &Lamp::SwitchOn}` or `{this, [this] { ... }}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    Callback(Ref<Instance> owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}
    template <class Owner, class Class, class Result, class... Params>
    Callback(Owner* owner, Result (Class::*method)(Params...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    /// Whether calling would do anything.
    explicit operator bool() const { return function_ && owner_; }
    Ref<Instance> Owner() const { return owner_; }

    /// Does nothing when unset or when the owner is gone. A failure is reported and goes no further.
    void operator()(Args... args) const {
        // A copy runs, because the function may replace the very callback that holds it.
        if (*this) Guard([&, function = function_] { function(args...); });
    }

private:
    Ref<Instance> owner_;
    std::function<void(Args...)> function_;
};

/// Names one subscription of one event.
enum class Subscription : unsigned { kNone };

/// Calls a snapshot of its subscribers, in order. A subscription ends with its owner.
template <class... Args>
class Event {
public:
    template <class Owner, class Handler>
    Subscription Subscribe(Owner&& owner, Handler&& handler) {
        return Subscribe(Callback<Args...>(std::forward<Owner>(owner), std::forward<Handler>(handler)));
    }

    Subscription Subscribe(Callback<Args...> callback) {
        const auto id = static_cast<Subscription>(++issued_);
        Rebuild([](const Entry&) { return false; }).push_back({id, std::move(callback)});
        return id;
    }

    void Unsubscribe(Subscription id) {
        Rebuild([id](const Entry& entry) { return entry.id == id; });
    }
    /// Ends every subscription of one owner.
    void Unsubscribe(Ref<Instance> owner) {
        Rebuild([owner](const Entry& entry) { return entry.callback.Owner() == owner; });
    }
    void Clear() { entries_.reset(); }

    void operator()(Args... args) const {
        if (const auto snapshot = entries_) {
            for (const Entry& entry : *snapshot) entry.callback(args...);
        }
    }

private:
    struct Entry {
        Subscription id;
        Callback<Args...> callback;
    };

    /// The list is replaced and never changed, so that a call in progress keeps its snapshot for free.
    template <class Predicate>
    std::vector<Entry>& Rebuild(Predicate drop) {
        auto kept = std::make_shared<std::vector<Entry>>();
        if (entries_) {
            for (const Entry& entry : *entries_) {
                if (entry.callback && !drop(entry)) kept->push_back(entry);
            }
        }
        entries_ = kept;
        return *kept;
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
    unsigned issued_ = 0;
};

}  // namespace rt
