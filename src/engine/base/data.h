#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tide {

// An immutable piece of a YAML file that remembers where it was written. Copies are cheap and share their content.
// To turn one into a typed value, see engine/scene/read.h.
class Data {
public:
    struct Entry;

    Data() = default;  // Null.

    // Logs a syntax error with its line and returns null.
    static Data Parse(std::string_view yaml, std::string_view fileName);

    // New values that report mistakes at this one's place.
    Data WithText(std::string text) const;
    Data WithItems(std::vector<Data> items) const;
    Data WithEntries(std::vector<Entry> entries) const;

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNull(); }

    // Each is empty for a value of another kind.
    const std::string& Text() const;
    std::span<const Data> Items() const;
    std::span<const Entry> Entries() const;  // In the file's order.
    const Data& operator[](std::string_view key) const;

    // Whether a `$` stands anywhere within.
    bool HasVariables() const;
    // Equal for equal content, wherever it was written: a key for caches of what is built from it.
    std::size_t Hash() const;

    // "Scenes/Standard00.yaml:12".
    std::string Where() const;
    // Logs the message as an error behind Where(), once.
    void Error(std::string_view message) const;

private:
    struct Node;
    struct Parser;
    explicit Data(Node node);

    std::shared_ptr<const Node> mNode;
};

struct Data::Entry {
    std::string key;
    Data value;
};

}  // namespace tide
