#include "engine/base/data.h"

#include <yaml-cpp/yaml.h>

#include "engine/base/log.h"

namespace tide {
namespace {

enum class Kind { Null, Scalar, List, Map };

std::size_t Mix(std::size_t hash, std::size_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 29;
}

}  // namespace

struct Data::Node {
    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Data> items;
    std::vector<Entry> entries;
    bool hasVariables = false;
    std::size_t hash = 0;

    static const Node& Of(const Data& data) {
        static const Node none;
        return data.mNode ? *data.mNode : none;
    }
    static Node At(const Data& place, Kind kind) { return {kind, Of(place).file, Of(place).line}; }

    void Absorb(std::string_view content) {
        hasVariables = hasVariables || content.find('$') != std::string_view::npos;
        hash = Mix(hash, std::hash<std::string_view>()(content));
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
        if (depth > kMaxDepth) throw YAML::ParserException(yaml.Mark(), "nested too deeply");
        Node node{Kind::Null, file, yaml.Mark().line + 1};
        if (yaml.IsScalar()) {
            node.kind = Kind::Scalar;
            node.text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            node.kind = Kind::List;
            for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, depth + 1));
        } else if (yaml.IsMap()) {
            node.kind = Kind::Map;
            for (const auto& pair : yaml) AddEntry(node, pair.first, Convert(pair.second, depth + 1));
        }
        return Data(std::move(node));
    }

    void AddEntry(Node& map, const YAML::Node& key, Data value) const {
        const int line = key.Mark().line + 1;
        for (const Entry& entry : map.entries) {
            if (entry.key == key.Scalar()) return Log::Error("{}:{}: '{}' is given twice", *file, line, entry.key);
        }
        // The library places an empty value, and a block below its key, on a later line than a reader would.
        if (Node::Of(value).line != line) {
            Node moved = Node::Of(value);
            moved.line = line;
            value.mNode = std::make_shared<const Node>(std::move(moved));
        }
        map.entries.push_back({key.Scalar(), std::move(value)});
    }
};

Data::Data(Node node) {
    node.hash = std::size_t(node.kind);
    node.Absorb(node.text);
    for (const Data& item : node.items) node.Absorb(item);
    for (const Entry& entry : node.entries) {
        node.Absorb(entry.key);
        node.Absorb(entry.value);
    }
    mNode = std::make_shared<const Node>(std::move(node));
}

Data Data::Parse(std::string_view yaml, std::string_view fileName) {
    try {
        return Parser{std::make_shared<const std::string>(fileName)}.Convert(YAML::Load(std::string(yaml)), 0);
    } catch (const YAML::Exception& error) {
        Log::Error("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
        return {};
    }
}

Data Data::WithText(std::string text) const {
    Node node = Node::At(*this, Kind::Scalar);
    node.text = std::move(text);
    return Data(std::move(node));
}

Data Data::WithItems(std::vector<Data> items) const {
    Node node = Node::At(*this, Kind::List);
    node.items = std::move(items);
    return Data(std::move(node));
}

Data Data::WithEntries(std::vector<Entry> entries) const {
    Node node = Node::At(*this, Kind::Map);
    node.entries = std::move(entries);
    return Data(std::move(node));
}

bool Data::IsNull() const { return Node::Of(*this).kind == Kind::Null; }
bool Data::IsScalar() const { return Node::Of(*this).kind == Kind::Scalar; }
bool Data::IsList() const { return Node::Of(*this).kind == Kind::List; }
bool Data::IsMap() const { return Node::Of(*this).kind == Kind::Map; }

const std::string& Data::Text() const { return Node::Of(*this).text; }
std::span<const Data> Data::Items() const { return Node::Of(*this).items; }
std::span<const Data::Entry> Data::Entries() const { return Node::Of(*this).entries; }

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
