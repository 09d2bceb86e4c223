#pragma once

#include "engine/content/Fields.h"

#include <map>

namespace Zorvik {

/// Parses files, and resolves `base`, `params`, `with`, `overrides` and `remove` into plain descriptions. In an
/// expanded object, `components` is a list of field maps whose keys are the class names.
class TemplateExpander {
public:
    TemplateExpander(Content& content, std::vector<ContentError>& errors)
        : m_content(content), m_reader(content, errors), m_errors(errors) {}

    /// The file as written; null if it is missing or malformed.
    const DataNode* Parse(const std::string& path);
    /// Drops what Parse keeps of a file.
    void Forget(const std::string& path) { m_parsed.erase(path); }
    /// Whether a file is only a base for others.
    static bool IsAbstract(const DataNode& file);

    DataNode ExpandObject(DataNode file);
    DataNode ExpandAsset(DataNode file, std::string_view folder);

private:
    /// Takes `base` and `with` out of a description and returns what they stand for, expanded.
    std::optional<DataNode> TakeBase(DataNode& description, std::string_view folder);
    void BindParameters(DataNode& file, const DataNode& arguments);
    void Apply(DataNode& object, DataNode changes);
    void ApplyComponents(DataNode& object, DataNode changes);
    void ApplyChildren(DataNode& object, DataNode changes);
    void ApplyOverrides(DataNode& object, DataNode overrides);
    void ApplyRemovals(DataNode& object, const DataNode& paths);

    Content& m_content;
    ContentReader m_reader;
    std::vector<ContentError>& m_errors;
    std::map<std::string, std::optional<DataNode>> m_parsed;
    /// The bases being expanded, outermost first.
    std::vector<std::string> m_chain;
};

} // namespace Zorvik
