#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"

namespace tide {

// The variables that a piece of a scene file can see, and their substitution. docs/scene-files.md has the rules.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : mOuter(outer) {}

    void Define(std::string name, Data value) { mVariables.push_back({std::move(name), std::move(value)}); }
    // Each entry of the map in turn, so that a value may use those before it.
    void DefineAll(const Data& map);
    const Data* Find(std::string_view name) const;

    // The data with every variable replaced and every repetition in a list written out.
    Data Substitute(const Data& data) const;

    // Calls `visit` for each instance that the map's `repeat`, `each`, `let` and `if` ask for: once if it has none.
    void ForEachInstance(const Data& map, const std::function<void(const Scope&)>& visit) const;
    static bool IsDirective(std::string_view key);

private:
    Data SubstituteScalar(const Data& scalar) const;
    Data SubstituteMap(const Data& map, bool dropDirectives) const;

    const Scope* mOuter;
    std::vector<Data::Entry> mVariables;
};

}  // namespace tide
