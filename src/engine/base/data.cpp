/*
 * Turns YAML text into trees of immutable nodes and answers questions about them. Parse lets the
 * library read the text, then Convert walks the result and builds each node after its children, so
 * that Data's constructor can fold their hashes and `$` flags into the parent's. HasVariables and
 * Hash therefore only read a stored field. Readers reach a node through Node::Of or Node::Get,
 * which put a shared empty value in place of a missing one, so that no reader has to check for
 * null first.
 */
#include "engine/base/data.h"

#include <yaml-cpp/yaml.h>

#include <variant>

#include "engine/base/log.h"

namespace tide {
namespace {

// Multiplying carries bits only upwards, so the shift brings high ones back down. The order of
// calls counts: [a, b] and [b, a] are mixed differently.
std::size_t Mix(std::size_t hash, std::size_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 29;
}

}  // namespace

// Only one of text, items and entries is ever used, so they share their room: a scene holds many thousand nodes.
struct Data::Node {
    using Content = std::variant<std::monostate, std::string, std::vector<Data>, std::vector<Entry>>;

    Content content;
    std::shared_ptr<const std::string> file;
    int line = 0;
    bool hasVariables = false;
    std::size_t hash = 0;

    static const Node& Of(const Data& data) {
        static const Node none;
        return data.mNode ? *data.mNode : none;
    }
    template <class Kind>
    static Node At(const Data& place, Kind value) {
        return {std::move(value), Of(place).file, Of(place).line};
    }
    // The reference points into the node or to the static empty value, so it holds as long as some
    // Data shares that node.
    template <class Kind>
    static const Kind& Get(const Data& data) {
        static const Kind none;
        const Kind* found = std::get_if<Kind>(&Of(data).content);
        return found ? *found : none;
    }

    void Absorb(std::string_view part) {
        hasVariables = hasVariables || part.find('$') != std::string_view::npos;
        hash = Mix(hash, std::hash<std::string_view>()(part));
    }
    void Absorb(const Data& child) {
        hasVariables = hasVariables || child.HasVariables();
        hash = Mix(hash, child.Hash());
    }
};

struct Data::Parser {
    // An alias that refers to its own anchor would otherwise never end.
    static constexpr int kMaxDepth = 100;

    std::shared_ptr<const std::string> file;

    Data Convert(const YAML::Node& yaml, int depth) const {
        // The root has depth 0, so 101 levels pass. The exception ends in Parse, which gives up
        // the whole document.
        if (depth > kMaxDepth) throw YAML::ParserException(yaml.Mark(), "nested too deeply");
        // The library counts lines from 0. A YAML null takes none of the branches below: its
        // content stays empty, but it still knows its place.
        Node node{{}, file, yaml.Mark().line + 1};
        if (yaml.IsScalar()) {
            node.content = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            std::vector<Data>& items = node.content.emplace<std::vector<Data>>();
            for (const YAML::Node& item : yaml) items.push_back(Convert(item, depth + 1));
        } else if (yaml.IsMap()) {
            std::vector<Entry>& entries = node.content.emplace<std::vector<Entry>>();
            for (const auto& pair : yaml) AddEntry(entries, pair.first, Convert(pair.second, depth + 1));
        }
        return Data(std::move(node));
    }

    void AddEntry(std::vector<Entry>& entries, const YAML::Node& key, Data value) const {
        const int line = key.Mark().line + 1;
        // The first of two equal keys wins; the later one is logged and dropped.
        for (const Entry& entry : entries) {
            if (entry.key == key.Scalar()) return Log::Error("{}:{}: '{}' is given twice", *file, line, entry.key);
        }
        // The library places an empty value, and a block below its key, on a later line than a reader would.
        if (Node::Of(value).line != line) {
            Node moved = Node::Of(value);
            moved.line = line;
            value.mNode = std::make_shared<const Node>(std::move(moved));
        }
        entries.push_back({key.Scalar(), std::move(value)});
    }
};

Data::Data(Node node) {
    // Starting from the kind keeps empty values apart: text starts at 1, a list at 2, a map at 3.
    // File and line stay out of the hash.
    node.hash = node.content.index();
    const auto* text = std::get_if<std::string>(&node.content);
    node.Absorb(text ? std::string_view(*text) : std::string_view());
    if (const auto* items = std::get_if<std::vector<Data>>(&node.content)) {
        for (const Data& item : *items) node.Absorb(item);
    } else if (const auto* entries = std::get_if<std::vector<Entry>>(&node.content)) {
        for (const Entry& entry : *entries) {
            node.Absorb(entry.key);
            node.Absorb(entry.value);
        }
    }
    mNode = std::make_shared<const Node>(std::move(node));
}

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
    try {
        // One copy of the file name serves all nodes of the document.
        return Parser{std::make_shared<const std::string>(fileName)}.Convert(YAML::Load(std::string(yaml)), 0);
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
        return {};
    }
}

Data Data::WithText(std::string text) const { return Data(Node::At(*this, std::move(text))); }
Data Data::WithItems(std::vector<Data> items) const { return Data(Node::At(*this, std::move(items))); }
Data Data::WithEntries(std::vector<Entry> entries) const { return Data(Node::At(*this, std::move(entries))); }

bool Data::IsNull() const { return std::holds_alternative<std::monostate>(Node::Of(*this).content); }
bool Data::IsScalar() const { return std::holds_alternative<std::string>(Node::Of(*this).content); }
bool Data::IsList() const { return std::holds_alternative<std::vector<Data>>(Node::Of(*this).content); }
bool Data::IsMap() const { return std::holds_alternative<std::vector<Entry>>(Node::Of(*this).content); }

const std::string& Data::Text() const { return Node::Get<std::string>(*this); }
std::span<const Data> Data::Items() const { return Node::Get<std::vector<Data>>(*this); }
std::span<const Data::Entry> Data::Entries() const { return Node::Get<std::vector<Entry>>(*this); }

// A missing key, or a value that is no map, gives a null that can be indexed again, so lookups can
// be chained without checks.
const Data& Data::operator[](std::string_view key) const {
    static const Data none;
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return entry.value;
    }
    return none;
}

bool Data::HasVariables() const { return Node::Of(*this).hasVariables; }
std::size_t Data::Hash() const { return Node::Of(*this).hash; }

std::string Data::Where() const {
    const Node& node = Node::Of(*this);
    return node.file ? fmt::format("{}:{}", *node.file, node.line) : "(no file)";
}

void Data::Error(std::string_view message) const { Log::ErrorOnce("{}: {}", Where(), message); }

}  // namespace tide
