#include "engine/scene/component_registry.h"

#include <cassert>
#include <cctype>

namespace tide {

void ComponentRegistry::Add(std::string_view name, Entry entry) {
    // Scene files tell a component from a property by its capital, so a class name without one is given one there.
    std::string key(name);
    key.front() = char(std::toupper(key.front()));
    [[maybe_unused]] const bool isNew = mEntries.try_emplace(std::move(key), entry).second;
    assert(isNew && "A component is registered twice.");
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    const auto entry = mEntries.find(name);
    return entry == mEntries.end() ? nullptr : &entry->second;
}

}  // namespace tide
