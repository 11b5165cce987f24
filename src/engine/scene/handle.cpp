/*
 * Finds a live Tracked object by its id, or null once it is destroyed, through one table of slots
 * that the constructor fills and the destructor frees.
 */
#include "engine/scene/handle.h"

#include <vector>

namespace tide {
namespace {

struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 1;
};

std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        mId.slot = std::uint32_t(slots.size());
        slots.emplace_back();
    } else {
        mId.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[mId.slot].target = this;
    mId.generation = slots[mId.slot].generation;
}

Tracked::~Tracked() {
    // If this object had generation 1, the slot's next one gets 2, and old ids resolve to null.
    slots[mId.slot] = {nullptr, mId.generation + 1};
    freeSlots.push_back(mId.slot);
}

Tracked* Tracked::Resolve(Id id) {
    return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].target : nullptr;
}

}  // namespace tide
