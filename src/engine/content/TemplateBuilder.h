#pragma once

#include "engine/content/Fields.h"

#include <map>

namespace Zorvik {

class Component;

/// Makes the objects of a template from its expanded description. All objects exist before any field is read, so
/// that references can point anywhere, even back into a template that is still being read.
class TemplateBuilder {
public:
    TemplateBuilder(Content& content, std::vector<ContentError>& errors) : m_content(content), m_errors(errors) {}

    std::unique_ptr<SceneObject> Build(DataNode description, std::string defaultName);
    /// Reads the fields and links the components. What each was read from goes to `sources`, if given.
    void Finish(SceneObject& root, std::map<const Object*, DataNode>* sources);

private:
    std::unique_ptr<SceneObject> BuildObject(DataNode description, std::string defaultName, int parentLayer);
    /// Null, with the mistake reported, unless `typeName` is a registered kind of `T`.
    template <class T>
    std::unique_ptr<T> Create(std::string_view typeName, const DataNode& node);
    int ReadLayer(const DataNode& node, int fallback);

    Content& m_content;
    std::vector<ContentError>& m_errors;
    std::vector<std::pair<Component*, DataNode>> m_unread;
    std::vector<std::pair<const Object*, DataNode>> m_objectSources;
};

} // namespace Zorvik
