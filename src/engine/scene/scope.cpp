/*
 * Replaces variables in scene data and writes out the repetitions in its lists. Substitute sends
 * text to SubstituteScalar and maps to SubstituteMap, and passes a list's maps with variables
 * through ForEachInstance, which makes a new inner Scope for each instance. Names resolve from the
 * innermost scope outwards, so nested repetitions see the variables of those around them.
 */
#include "engine/scene/scope.h"

#include <fmt/core.h>

#include "engine/scene/expression.h"
#include "engine/scene/read.h"

namespace tide {
namespace {

constexpr int kMaxRepeat = 10000;

// A map counts as true even when empty, a list only when it has items. Text is compared literally,
// so "0" is false but "0.0" is true.
bool IsTrue(const Data& value) {
    if (!value.IsScalar()) return value.IsMap() || !value.Items().empty();
    return !value.Text().empty() && value.Text() != "false" && value.Text() != "0";
}

}  // namespace

void Scope::DefineAll(const Data& map) {
    for (const auto& [name, value] : map.Entries()) Define(name, Substitute(value));
}

// Searches backwards, so the latest definition of a name hides earlier ones. The pointer leads
// into the vector, and a later Define on that scope may invalidate it.
const Data* Scope::Find(std::string_view name) const {
    for (auto variable = mVariables.rbegin(); variable != mVariables.rend(); ++variable) {
        if (variable->key == name) return &variable->value;
    }
    return mOuter ? mOuter->Find(name) : nullptr;
}

bool Scope::IsDirective(std::string_view key) {
    return key == "repeat" || key == "each" || key == "index" || key == "let" || key == "if";
}

void Scope::ForEachInstance(const Data& map, const std::function<void(const Scope&)>& visit) const {
    // Evaluated in this scope, before any instance exists, so the rows cannot depend on the index
    // or on `let`.
    const Data rows = Substitute(map["each"]);
    if (rows) detail::ExpectList(rows);
    const bool repeats = map["each"] || map["repeat"];
    // With both present, `each` wins over `repeat`. A count of 0 or less visits nothing.
    const int count = map["each"] ? int(rows.Items().size()) : ReadAs(Substitute(map["repeat"]), 1);
    if (count > kMaxRepeat) return map.Error(fmt::format("more than {} repeats", kMaxRepeat));

    for (int i = 0; i < count; ++i) {
        Scope inner(this);
        // Without `each` or `repeat` no index is defined, and an `i` from an outer repetition
        // stays visible.
        if (repeats) inner.Define(ReadAs<std::string>(map["index"], "i"), map.WithText(std::to_string(i)));
        if (rows) {
            inner.Define("item", rows.Items()[i]);
            // The row's own keys come after the index and `item`, so a key with the same name
            // hides them.
            for (const auto& [name, value] : rows.Items()[i].Entries()) inner.Define(name, value);
        }
        // `let` may use the index and the row, and `if` may use all three, so this order matters.
        inner.DefineAll(map["let"]);
        if (!map["if"] || IsTrue(inner.Substitute(map["if"]))) visit(inner);
    }
}

Data Scope::Substitute(const Data& data) const {
    if (!data.HasVariables()) return data;
    if (data.IsScalar()) return SubstituteScalar(data);
    if (data.IsMap()) return SubstituteMap(data, false);

    std::vector<Data> items;
    for (const Data& item : data.Items()) {
        if (item.IsMap() && item.HasVariables()) {
            // One item may become none or several: `repeat: 3` pushes three maps, with the index
            // at 0, 1 and 2. The directive keys are dropped here, whereas a map that is not a list
            // item keeps them.
            ForEachInstance(item, [&](const Scope& inner) { items.push_back(inner.SubstituteMap(item, true)); });
        } else {
            items.push_back(Substitute(item));
        }
    }
    return data.WithItems(std::move(items));
}

Data Scope::SubstituteMap(const Data& map, bool dropDirectives) const {
    std::vector<Data::Entry> entries;
    entries.reserve(map.Entries().size());
    for (const auto& [key, value] : map.Entries()) {
        if (dropDirectives && IsDirective(key)) continue;
        const bool plainKey = key.find('$') == std::string::npos;
        entries.push_back({plainKey ? key : SubstituteScalar(value.WithText(key)).Text(), Substitute(value)});
    }
    return map.WithEntries(std::move(entries));
}

Data Scope::SubstituteScalar(const Data& scalar) const {
    std::string_view rest = scalar.Text();
    std::string result;
    while (!rest.empty()) {
        const bool atStart = rest.size() == scalar.Text().size();
        const char next = rest.front();
        rest.remove_prefix(1);
        if (next != '$') {
            result += next;
        } else if (rest.starts_with('$')) {
            result += '$';
            rest.remove_prefix(1);
        } else {
            const Data value = Evaluate(rest, *this, scalar);
            // An expression that makes up the whole text keeps its value's kind, so a list or map
            // can be passed on. Otherwise it is joined in as text: with i at 2, "x$i" gives "x2",
            // and "a$$b" gives "a$b".
            if (atStart && rest.empty()) return value;
            if (value.IsList() || value.IsMap()) scalar.Error(fmt::format("'{}' splices in no text", scalar.Text()));
            result += value.Text();
        }
    }
    return scalar.WithText(std::move(result));
}

}  // namespace tide
