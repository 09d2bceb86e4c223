/*
 * Parses the text of one YAML document into a tree of DataNode values and implements the lookups
 * and edits on that tree. ParseYaml drives a YamlParser, which pulls libyaml events one at a time
 * into a single shared event while ParseValue and ParseMap recurse. A mistake unwinds the
 * recursion as an exception, which ParseYaml turns into an entry in the caller's list. Map entries
 * sit in a vector and carry their own keys, so a lookup is linear and written order is kept.
 */
#include "engine/content/DataNode.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <utility>

namespace Zorvik {
namespace {

// Bounds the recursion of ParseValue. The root has depth 0, so a value at depth 64 still parses
// and one at 65 is refused.
constexpr int kMaxDepth = 64;

/// Builds nodes from libyaml's events. A mistake is thrown as a ContentError.
class YamlParser {
public:
    YamlParser(std::string_view text, const std::string& fileName) : m_file(std::make_shared<std::string>(fileName)) {
        yaml_parser_initialize(&m_parser);
        // libyaml keeps this pointer without copying the text, so the text must outlive the
        // parser. An empty view may hold a null pointer, which libyaml does not accept.
        yaml_parser_set_input_string(&m_parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    YamlParser(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&m_event);
        yaml_parser_delete(&m_parser);
    }

    DataNode ParseDocument() {
        Next();
        DataNode root;
        root.where = {m_file};
        // The first Next took the stream start. A stream that ends here holds no document, and the
        // result is a Null node.
        if (Next() == YAML_STREAM_END_EVENT)
            return root;
        Next();
        root = ParseValue(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT)
            throw ContentError{Here(), "a file holds only one document"};
        return root;
    }

private:
    yaml_event_type_t Next() {
        // Frees the strings of the previous event, so whatever is needed from it must be copied
        // before this call.
        yaml_event_delete(&m_event);
        if (!yaml_parser_parse(&m_parser, &m_event))
            throw ContentError{{m_file, int(m_parser.problem_mark.line) + 1},
                               fmt::format("malformed YAML: {}", m_parser.problem ? m_parser.problem : "unreadable")};
        return m_event.type;
    }

    SourceLocation Here() const {
        return {m_file, int(m_event.start_mark.line) + 1, int(m_event.start_mark.column) + 1,
                int(m_event.end_mark.line) + 1, int(m_event.end_mark.column) + 1};
    }

    // Expects m_event to be the first event of the value and leaves it on the last one: the scalar
    // itself, or the end of the list or map.
    DataNode ParseValue(int depth) {
        if (depth > kMaxDepth)
            throw ContentError{Here(), "nested too deeply"};
        if (m_event.type == YAML_ALIAS_EVENT)
            throw ContentError{Here(), "aliases are not supported: use a base or a parameter"};

        DataNode node;
        node.where = Here();
        if (m_event.type == YAML_SCALAR_EVENT) {
            ParseScalar(node);
            return node;
        }
        if (m_event.type == YAML_SEQUENCE_START_EVENT) {
            node.kind = DataNode::Kind::List;
            while (Next() != YAML_SEQUENCE_END_EVENT)
                node.items.push_back(ParseValue(depth + 1));
        } else {
            ParseMap(node, depth);
        }
        // The current event is now the closing one, so the location grows to span the whole list
        // or map.
        node.where.endLine = int(m_event.end_mark.line) + 1;
        node.where.endColumn = int(m_event.end_mark.column) + 1;
        node.items.shrink_to_fit();
        return node;
    }

    void ParseScalar(DataNode& node) const {
        const auto& scalar = m_event.data.scalar;
        const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        node.isQuoted = scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // A plain `~` stays Null, while a quoted "~" becomes a scalar with that text. Block styles
        // count as quoted too.
        if (node.isQuoted || !(text.empty() || text == "~" || text == "null")) {
            node.kind = DataNode::Kind::Scalar;
            node.text = text;
        }
    }

    void ParseMap(DataNode& node, int depth) {
        // Must be set before the loop: Find gives null for anything but a map, and duplicate keys
        // would go unnoticed.
        node.kind = DataNode::Kind::Map;
        if (const auto* tag = reinterpret_cast<const char*>(m_event.data.mapping_start.tag)) {
            if (std::string_view(tag) != "!replace")
                throw ContentError{Here(), fmt::format("unknown tag '{}'", tag)};
            node.replacesBase = true;
        }
        while (Next() != YAML_MAPPING_END_EVENT) {
            DataNode key = ParseValue(depth + 1);
            if (!key.IsScalar())
                throw ContentError{key.where, "a key must be a plain value"};
            if (node.Find(key.text))
                throw ContentError{key.where, fmt::format("'{}' is given twice", key.text)};
            Next();
            DataNode& value = node.items.emplace_back(ParseValue(depth + 1));
            value.key = std::move(key.text);
            value.keyLine = key.where.line;
        }
    }

    std::shared_ptr<const std::string> m_file;
    yaml_parser_t m_parser{};
    yaml_event_t m_event{};
};

} // namespace

std::string SourceLocation::ToString() const {
    // Line 0 is a file or folder as a whole.
    return line > 0 ? fmt::format("{}:{}", file ? *file : "(code)", line) : file ? *file : "(code)";
}

DataNode DataNode::Scalar(std::string text, bool isQuoted) {
    DataNode node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    node.isQuoted = isQuoted;
    return node;
}

DataNode DataNode::List(std::vector<DataNode> items) {
    DataNode node;
    node.kind = Kind::List;
    node.items = std::move(items);
    return node;
}

DataNode DataNode::Map() {
    DataNode node;
    node.kind = Kind::Map;
    return node;
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &DataNode::key);
    return IsMap() && found != items.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view name) {
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

// Makes the node a map if it was not one. A replaced entry keeps its position, a new one goes
// last; the reference holds until entries are next added or removed.
DataNode& DataNode::Set(std::string_view name, DataNode value) {
    kind = Kind::Map;
    value.key = std::string(name);
    DataNode* existing = Find(value.key);
    return existing ? *existing = std::move(value) : items.emplace_back(std::move(value));
}

std::optional<DataNode> DataNode::Take(std::string_view name) {
    DataNode* entry = Find(name);
    if (!entry)
        return std::nullopt;
    // Moved out first, because erasing destroys or overwrites the entry. Later entries shift down
    // and keep their order.
    DataNode taken = std::move(*entry);
    items.erase(items.begin() + (entry - items.data()));
    return taken;
}

// List items, the root and nodes built in code have keyLine 0 and fall back to their own location.
SourceLocation DataNode::KeyWhere() const {
    return keyLine > 0 ? SourceLocation{where.file, keyLine} : where;
}

std::optional<DataNode> ParseYaml(std::string_view text, const std::string& fileName,
                                  std::vector<ContentError>& errors) {
    try {
        return YamlParser(text, fileName).ParseDocument();
    } catch (const ContentError& error) {
        errors.push_back(error);
        return std::nullopt;
    }
}

} // namespace Zorvik
