#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik {

/// Where something is written in a content file. Lines and columns count from 1; the end is just past the text.
struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 1;
    int column = 1;
    int endLine = 1;
    int endColumn = 1;

    /// "file:line", or "file" for line 0.
    std::string ToString() const;
};

/// A mistake in the content.
struct ContentError {
    SourceLocation where;
    std::string what;

    /// "file:line: what is wrong".
    std::string ToString() const { return where.ToString() + ": " + what; }
};

/// One value of a content file: nothing, a scalar, a list or a map.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    static DataNode Scalar(std::string text, bool isQuoted = false);
    static DataNode List(std::vector<DataNode> items = {});
    static DataNode Map();

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The entry of a map; null if there is none.
    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);
    /// Adds or replaces the entry of a map.
    DataNode& Set(std::string_view name, DataNode value);
    /// Removes the entry of a map and returns it.
    std::optional<DataNode> Take(std::string_view name);

    /// Where the key is written; a nested map or list may begin on a later line.
    SourceLocation KeyWhere() const;

    Kind kind = Kind::Null;
    int keyLine = 0;
    /// The key that this value has in its map.
    std::string key;
    std::string text;
    /// The name of an enumeration value that is written as its number.
    std::string symbol;
    /// A quoted scalar is a text, whatever it looks like.
    bool isQuoted = false;
    /// Tagged `!replace`: takes the place of the base's map instead of being merged into it.
    bool replacesBase = false;
    /// The items of a list, or the entries of a map in written order.
    std::vector<DataNode> items;
    SourceLocation where;
};

/// Parses one YAML document. A malformed one adds to `errors` and gives nothing.
std::optional<DataNode> ParseYaml(std::string_view text, const std::string& fileName,
                                  std::vector<ContentError>& errors);

} // namespace Zorvik
