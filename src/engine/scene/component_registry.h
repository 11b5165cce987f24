#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/type_info.h"

namespace tide {

// The components that scene files may name, each by its class name.
class ComponentRegistry {
public:
    struct Entry {
        std::unique_ptr<Component> (*create)();
        const TypeDescription& (*describe)();
    };

    template <class... Types>
    void Add() {
        (Add(TypeName<Types>(),
             {[]() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }, &DescriptionOf<Types>}),
         ...);
    }

    const Entry* Find(std::string_view name) const;

private:
    void Add(std::string_view name, Entry entry);

    StringMap<Entry> mEntries;
};

}  // namespace tide
