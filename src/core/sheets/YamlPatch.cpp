/*
 * Queues edits as byte ranges of the loaded text and applies them in one pass, so everything
 * between them is copied unchanged. The constructor parses the text into m_root, Find hands out
 * nodes of that tree, and Replace and Insert turn a node's line and column into offsets. Neither
 * touches m_text or m_root, so offsets hold from call to call, and a later Find does not see
 * queued changes. Result sorts the queue and joins the pieces.
 */
#include "core/sheets/YamlPatch.h"

#include "core/utility/ObjectsExtensions.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Zorvik {

namespace {

constexpr size_t kLineWidth = 120;
constexpr size_t kIndentStep = 2;
constexpr std::string_view kReplaceTag = "!replace ";

const DataNode* FindAt(const DataNode& node, const SourceLocation& where) {
    // The outer node is tested before its items, so it wins where both start at the same place.
    if (node.where.line == where.line && node.where.column == where.column)
        return &node;
    for (const DataNode& item : node.items) {
        if (const DataNode* found = FindAt(item, where))
            return found;
    }
    return nullptr;
}

std::string NewLine(size_t indent) {
    return "\n" + std::string(indent, ' ');
}

std::string ScalarText(const DataNode& scalar) {
    if (!scalar.isQuoted)
        return scalar.symbol.empty() ? scalar.text : scalar.symbol;
    const std::string& text = scalar.text;
    // The cast keeps isalpha defined for bytes above 127. The text "null" stays in quotes, as a
    // bare null would be read as no value.
    const bool isWord = !text.empty() && std::isalpha(uint8_t(text[0])) != 0 &&
                        ObjectsExtensions::ParameterIsValid(text) && text != "null";
    if (isWord)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '\n')
            quoted += '\\';
        quoted += c == '\n' ? 'n' : c;
    }
    return quoted + '"';
}

/// Turns the two parallel lists of each stored dictionary into the map that content writes.
DataNode AsAuthored(DataNode value) {
    for (DataNode& item : value.items)
        item = AsAuthored(std::move(item));
    const DataNode* keys = value.Find("keys");
    const DataNode* values = value.Find("values");
    if (!keys || !values || value.items.size() != 2)
        return value;
    DataNode map = DataNode::Map();
    map.key = value.key;
    map.replacesBase = value.replacesBase;
    // Pairs go by position: keys [a, b] with values [1, 2] give {a: 1, b: 2}. With fewer values
    // than keys, at() throws std::out_of_range.
    for (size_t i = 0; i < keys->items.size(); ++i)
        map.Set(ScalarText(keys->items[i]), values->items.at(i));
    return map;
}

std::string Label(const DataNode& parent, const DataNode& item) {
    return parent.IsMap() ? item.key + ": " : "";
}

/// In brackets and braces: on one line if that fits after `column`, else one item to a line.
std::string FlowText(const DataNode& value, size_t indent, size_t column) {
    if (value.IsNull() || value.IsScalar())
        return value.IsNull() ? "null" : ScalarText(value);
    std::string line;
    std::string lines;
    const size_t inner = indent + kIndentStep;
    for (const DataNode& item : value.items) {
        const std::string label = Label(value, item);
        const std::string text = label + FlowText(item, inner, inner + label.size());
        line += (line.empty() ? "" : ", ") + text;
        lines += (lines.empty() ? "" : ",") + NewLine(inner) + text;
    }
    // A list or map of scalars alone stays on one line, however long.
    const bool isFlat = std::ranges::all_of(value.items, &DataNode::IsScalar);
    // The 2 is for the brackets: from column 10, 108 characters just fit. An item that was itself
    // broken up holds a newline and so breaks up its parent too.
    const bool fits = column + line.size() + 2 <= kLineWidth && line.find('\n') == std::string::npos;
    const std::string& items = isFlat || fits ? line : lines;
    return std::string(value.replacesBase ? kReplaceTag : "") + (value.IsMap() ? "{" + items + "}" : "[" + items + "]");
}

/// One item to a line, from the column where the first one stands.
std::string BlockText(const DataNode& value, size_t column) {
    std::string text;
    for (const DataNode& item : value.items) {
        text += text.empty() ? "" : NewLine(column);
        const std::string label = value.IsMap() ? Label(value, item) : "- ";
        // A record's first field shares the line of the dash, and the others line up under it, two
        // columns further in.
        if (value.IsList() && item.IsMap() && !item.items.empty())
            text += label + BlockText(item, column + label.size());
        else
            text += label + FlowText(item, column, column + label.size());
    }
    return text;
}

} // namespace

YamlPatch::YamlPatch(std::string text) : m_text(std::move(text)) {
    std::vector<ContentError> errors;
    m_root = ParseYaml(m_text, "", errors).value_or(DataNode());
}

const DataNode* YamlPatch::Find(const SourceLocation& where) const {
    return FindAt(m_root, where);
}

void YamlPatch::Replace(const DataNode& written, const DataNode& value) {
    DataNode authored = AsAuthored(value);
    // The replaced range includes the old tag, so the flag is carried over to have it written
    // again.
    authored.replacesBase = authored.replacesBase || written.replacesBase;
    const size_t begin = Begin(written);
    const size_t column = written.where.column - 1;
    // A tagged value takes the bracketed form because only FlowText writes the tag.
    const bool staysBlock = IsBlock(written) && !authored.items.empty() && !authored.replacesBase;
    const std::string text = staysBlock ? BlockText(authored, column) : FlowText(authored, IndentAt(begin), column);
    // An empty value can begin right behind its colon, and YAML needs a space there: "speed:"
    // becomes "speed: 5".
    const bool touchesColon = begin > 0 && m_text[begin - 1] == ':';
    m_edits.push_back({begin, End(written), (touchesColon ? " " : "") + text});
}

void YamlPatch::Insert(const DataNode& map, const std::string& key, const DataNode& value) {
    if (!map.IsMap())
        throw std::runtime_error("write its fields as a map, even an empty one");
    const DataNode authored = AsAuthored(value);
    const std::string label = key + ": ";
    if (!IsBlock(map)) {
        // For an empty map this is the closing brace, else the place just after the last entry.
        const size_t at = map.items.empty() ? End(map) - 1 : End(map.items.back());
        const auto isHere = [at](const Edit& edit) { return edit.begin == at; };
        // Earlier inserts are only queued, so they are looked up here: adding a and then b to {}
        // gives {a: 1, b: 2}.
        const bool isFirst = map.items.empty() && std::ranges::none_of(m_edits, isHere);
        m_edits.push_back({at, at, (isFirst ? "" : ", ") + label + FlowText(authored, IndentAt(at), 0)});
        return;
    }
    const size_t column = map.where.column - 1;
    // Going to the end of the line leaves a trailing comment with its entry. A last line without a
    // newline ends at the text's size.
    const size_t at = std::min(m_text.find('\n', End(map)), m_text.size());
    const bool isListOfRecords = authored.IsList() && !authored.items.empty() && authored.items[0].IsMap();
    const size_t inner = column + kIndentStep;
    const std::string entry = isListOfRecords ? key + ":" + NewLine(inner) + BlockText(authored, inner)
                                              : label + FlowText(authored, column, column + label.size());
    m_edits.push_back({at, at, NewLine(column) + entry});
}

std::string YamlPatch::Result() const {
    std::vector<Edit> edits = m_edits;
    // Stable, so that entries inserted at one offset keep the order of their calls.
    std::ranges::stable_sort(edits, {}, &Edit::begin);
    std::string result;
    size_t copied = 0;
    for (const Edit& edit : edits) {
        // An edit may begin exactly where the last one ended, as when an entry is added behind a
        // replaced value.
        if (edit.begin < copied)
            throw std::runtime_error("two changes overlap");
        result += m_text.substr(copied, edit.begin - copied) + edit.text;
        copied = edit.end;
    }
    return result + m_text.substr(copied);
}

size_t YamlPatch::Offset(int line, int column) const {
    size_t offset = 0;
    for (; line > 1 && offset < m_text.size(); ++offset)
        line -= m_text[offset] == '\n' ? 1 : 0;
    // Columns count characters, and in UTF-8 the bytes after a character's first begin with the bits 10.
    for (; column > 1 && offset < m_text.size(); --column) {
        ++offset;
        while (offset < m_text.size() && (uint8_t(m_text[offset]) & 0xC0) == 0x80)
            ++offset;
    }
    return offset;
}

size_t YamlPatch::End(const DataNode& node) const {
    // The parser ends a block where the next thing begins, beyond any comments.
    return IsBlock(node) ? End(node.items.back()) : Offset(node.where.endLine, node.where.endColumn);
}

bool YamlPatch::IsBlock(const DataNode& node) const {
    // The tag's own trailing space is left out of the skip, since a newline may stand there
    // instead.
    const size_t first =
        m_text.find_first_not_of(" \n", Begin(node) + (node.replacesBase ? kReplaceTag.size() - 1 : 0));
    return !node.items.empty() && m_text.at(first) != '[' && m_text.at(first) != '{';
}

size_t YamlPatch::IndentAt(size_t offset) const {
    const size_t begin = LineBegin(offset);
    // Dashes count as indentation: in "  - a: 1" the indent is 4. The minimum stops the scan at
    // the value, so the minus of "- -5" is not skipped.
    return std::min(m_text.find_first_not_of(" -", begin), offset) - begin;
}

size_t YamlPatch::LineBegin(size_t offset) const {
    // At offset 0, offset - 1 would wrap around and search the whole text. On the first line rfind
    // gives npos, and adding 1 makes that 0.
    return offset == 0 ? 0 : m_text.rfind('\n', offset - 1) + 1;
}

} // namespace Zorvik
