#pragma once

#include "engine/content/DataNode.h"

#include <string>
#include <vector>

namespace Zorvik {

/// Changes single values in the text of a YAML file, and leaves its comments and layout as they are.
class YamlPatch {
public:
    /// The text must be well formed.
    explicit YamlPatch(std::string text);

    const DataNode& Root() const { return m_root; }
    /// The value that is written at that place, with nothing of its bases merged in; null if there is none.
    const DataNode* Find(const SourceLocation& where) const;
    /// Takes a node that Find gave, and a value as WriteField makes them.
    void Replace(const DataNode& written, const DataNode& value);
    /// Adds an entry at the end of a map. Throws std::runtime_error if the node is not written as one.
    void Insert(const DataNode& map, const std::string& key, const DataNode& value);
    /// The text with all the changes.
    std::string Result() const;

private:
    struct Edit {
        size_t begin = 0;
        size_t end = 0;
        std::string text;
    };

    size_t Offset(int line, int column) const;
    size_t Begin(const DataNode& node) const { return Offset(node.where.line, node.where.column); }
    size_t End(const DataNode& node) const;
    bool IsBlock(const DataNode& node) const;
    size_t IndentAt(size_t offset) const;
    size_t LineBegin(size_t offset) const;

    std::string m_text;
    DataNode m_root;
    std::vector<Edit> m_edits;
};

} // namespace Zorvik
