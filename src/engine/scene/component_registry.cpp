#include "engine/scene/component_registry.h"

#include <cassert>

namespace tide {

void ComponentRegistry::Add(std::string_view name, Entry entry) {
    [[maybe_unused]] const bool isNew = mEntries.try_emplace(std::string(name), entry).second;
    assert(isNew && "A component is registered twice.");
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto entry = mEntries.find(name);
    return entry == mEntries.end() ? nullptr : &entry->second;
}

}  // namespace tide
