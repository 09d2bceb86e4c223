/*
 * Turns described fields into compact JSON and back, with a DataNode tree in between. Writing
 * walks the tree recursively. Reading feeds the parser's events to a NodeBuilder, checks the root
 * and the required sections, and only then lets a ContentReader fill the fields. Broken structure
 * throws, while errors that the reader collects come back as lines.
 */
#include "core/save/StoredJson.h"

#include "engine/content/Content.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Zorvik::StoredJson {

namespace {

using Json = nlohmann::json;

// Each is far beyond a finished game, and keeps a damaged file from costing stack, time or memory.
constexpr size_t kMaxDepth = 32;
// Limits the direct entries of one container, whereas kMaxValues limits the values of the whole
// text, containers included.
constexpr size_t kMaxItems = 4096;
constexpr size_t kMaxValues = 200'000;

/// Builds DataNodes as the parser goes, so that numbers keep every digit and limits apply before anything is built.
class NodeBuilder final : public nlohmann::json_sax<Json> {
public:
    // This bottom list acts as the parent of the root, so Add and Close need no special case for
    // the outermost value.
    NodeBuilder() { m_open.push_back(DataNode::List()); }

    DataNode TakeRoot() { return std::move(m_open.front().items.at(0)); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(DataNode::Scalar(value ? "true" : "false")); }
    bool number_integer(int64_t value) override { return Add(DataNode::Scalar(std::to_string(value))); }
    bool number_unsigned(uint64_t value) override { return Add(DataNode::Scalar(std::to_string(value))); }
    // Takes the source text rather than the parsed double, so 0.10 stays 0.10.
    bool number_float(double, const std::string& text) override { return Add(DataNode::Scalar(text)); }
    bool string(std::string& text) override { return Add(DataNode::Scalar(std::move(text), true)); }
    bool binary(Json::binary_t&) override { return Add({}); }
    bool start_object(size_t) override { return Open(DataNode::Map()); }
    bool start_array(size_t) override { return Open(DataNode::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        m_key = std::move(name);
        return true;
    }
    // Throwing here is what lets Read ignore the result of sax_parse.
    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        throw std::runtime_error(error.what());
    }

private:
    bool Open(DataNode node) {
        // The bottom list counts too: the 32nd nested container finds a size of 32 and passes, the
        // 33rd finds 33 and throws.
        if (m_open.size() > kMaxDepth)
            throw std::runtime_error("The JSON is nested too deeply.");
        // The container must hold its own key while open, because the keys inside it overwrite
        // m_key.
        node.key = std::exchange(m_key, {});
        m_open.push_back(std::move(node));
        return true;
    }

    bool Close() {
        DataNode node = std::move(m_open.back());
        m_open.pop_back();
        // Add takes the key from m_key, so it is put back first; in {"a":{"b":1}} the inner object
        // would otherwise lose its "a".
        m_key = node.key;
        return Add(std::move(node));
    }

    bool Add(DataNode node) {
        std::vector<DataNode>& items = m_open.back().items;
        if (items.size() >= kMaxItems || ++m_valueCount > kMaxValues)
            throw std::runtime_error("The JSON holds too many values.");
        node.key = std::exchange(m_key, {});
        items.push_back(std::move(node));
        return true;
    }

    std::vector<DataNode> m_open;
    std::string m_key;
    size_t m_valueCount = 0;
};

std::string Quoted(const std::string& text) {
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
    // would throw and stop the save.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ScalarText(const DataNode& node) {
    if (node.isQuoted)
        return Quoted(node.text);
    // JSON has no word for these, and one of them would make the whole save unreadable.
    const bool isFinite = !node.text.ends_with("nan") && !node.text.ends_with("inf");
    // Testing the ending catches the signed forms as well, so -inf is also written as 0.
    return isFinite ? node.text : "0";
}

void Append(const DataNode& node, std::string& json) {
    if (node.IsNull() || node.IsScalar()) {
        json += node.IsNull() ? "null" : ScalarText(node);
        return;
    }
    json += node.IsMap() ? '{' : '[';
    for (const DataNode& item : node.items) {
        if (&item != &node.items.front())
            json += ',';
        if (node.IsMap())
            json += Quoted(item.key) + ':';
        Append(item, json);
    }
    json += node.IsMap() ? '}' : ']';
}

} // namespace

std::string Write(const Fields& fields) {
    std::string json;
    Append(fields.Write(), json);
    return json;
}

std::vector<std::string> Read(const Fields& fields, std::string_view json, std::span<const std::string_view> required,
                              DataNode* parsed) {
    NodeBuilder builder;
    Json::sax_parse(json, &builder);
    const DataNode root = builder.TakeRoot();
    if (!root.IsMap())
        throw std::runtime_error("The JSON is not an object.");
    // Runs before any field is touched, so a missing section leaves them all as they were. The key
    // alone is not enough: its value must be an object.
    for (const std::string_view key : required) {
        const DataNode* section = root.Find(key);
        if (!section || !section->IsMap())
            throw std::runtime_error(fmt::format("The JSON has no '{}', which every save has.", key));
    }

    std::vector<ContentError> errors;
    ContentReader reader(Content::Get(), errors);
    // Also switches SerializableDictionary to reading parallel lists entry by entry.
    reader.ignoresUnknownFields = true;
    reader.ReadFields(fields, root);
    std::vector<std::string> mends;
    for (const ContentError& error : errors)
        mends.push_back(error.what);
    if (parsed)
        *parsed = root;
    return mends;
}

} // namespace Zorvik::StoredJson
