/*
 * Gives each Instance a slot and a generation as its handle. Expiring clears the slot and raises
 * its generation, so an old handle no longer matches when the slot is used again.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Text.h"

namespace rt {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

void detail::ThrowDeadRef(const std::type_info& type) {
    throw std::logic_error("use of a missing or destroyed " + TypeName(type));
}

Instance::Instance() : engineId_(Engine::Current().NewInstanceId()) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::slots.size()));
        detail::slots.emplace_back();
    }
    detail::Slot& slot = detail::slots[freeSlots.back()];
    slot.instance = this;
    handle_ = {freeSlots.back(), slot.generation};
    freeSlots.pop_back();
}

Instance::~Instance() { Expire(); }

void Instance::Expire() {
    if (!IsAlive()) return;
    // A handle with slot 3 and generation 5 leaves slot 3 at generation 6 for its next user.
    detail::slots[handle_.slot] = {nullptr, handle_.generation + 1};
    freeSlots.push_back(handle_.slot);
}

}  // namespace rt
