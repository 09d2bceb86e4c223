/*
 * Builds a tree of scene objects from a description in two steps. `Build` creates the objects and
 * their components and reads the objects' own fields at once, but queues each component with its
 * node. `Finish` then reads the queued nodes into the components and links the tree. The queue
 * holds raw pointers into the tree, so the tree must stay alive between the two calls, and
 * `Finish` is meant to run once, after `Build`.
 */
#include "engine/content/TemplateBuilder.h"

#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/Transform.h"

#include <fmt/core.h>

namespace Zorvik {

std::unique_ptr<SceneObject> TemplateBuilder::Build(DataNode description, std::string defaultName) {
    std::unique_ptr<SceneObject> root = BuildObject(std::move(description), std::move(defaultName), 0);
    root->m_isTemplateRoot = true;
    return root;
}

void TemplateBuilder::Finish(SceneObject& root, std::map<const Object*, DataNode>* sources) {
    for (auto& [component, node] : m_unread) {
        Fields fields = Fields::Of(*component);
        fields("enabled", component->m_isEnabled);
        ContentReader(m_content, m_errors, &component->GetObject()).ReadFields(fields, node);
        // Moved only after `ReadFields` is done with the node.
        if (sources)
            sources->emplace(component, std::move(node));
    }
    if (sources)
        sources->insert(m_objectSources.begin(), m_objectSources.end());
    root.Link();
}

std::unique_ptr<SceneObject> TemplateBuilder::BuildObject(DataNode description, std::string defaultName,
                                                          int parentLayer) {
    // The parts that need handling of their own are taken out first, so that what remains is just
    // the object's own fields.
    DataNode components = description.Take("components").value_or(DataNode());
    DataNode children = description.Take("children").value_or(DataNode());
    const DataNode layer = description.Take("layer").value_or(DataNode());

    std::optional<DataNode> rect = description.Take("rect");
    std::unique_ptr<Transform> transform = rect ? Create<Transform>("RectTransform", *rect) : nullptr;
    if (transform)
        m_unread.emplace_back(transform.get(), std::move(*rect));
    else
        transform = std::make_unique<Transform>();

    std::unique_ptr<SceneObject> object(new SceneObject(std::move(defaultName), std::move(transform)));
    object->m_layer = ReadLayer(layer, parentLayer);
    Fields fields;
    fields("name", object->m_name);
    fields("active", object->m_isActive);
    fields("tag", object->m_tag);
    fields("position", object->m_transform->m_localPosition);
    fields("rotation", object->m_transform->m_localRotation);
    fields("scale", object->m_transform->m_localScale);
    ContentReader(m_content, m_errors).ReadFields(fields, description);
    m_objectSources.emplace_back(object.get(), std::move(description));

    for (DataNode& node : components.items) {
        std::unique_ptr<Component> component = Create<Component>(node.key, node);
        // Such a component is never attached and is destroyed at the end of the round. A null one
        // falls through both branches, as `Create` has reported it already.
        if (dynamic_cast<Transform*>(component.get()))
            ContentReader(m_content, m_errors)
                .Error(node.KeyWhere(), "a transform is set with position, rotation, scale and rect");
        else if (component)
            m_unread.emplace_back(&object->Attach(std::move(component)), std::move(node));
    }
    // A child without a layer gets that of its parent, so the object's own layer must be known
    // before this loop.
    for (DataNode& child : children.items)
        object->m_children.emplace_back(BuildObject(std::move(child), "Object", object->m_layer))->m_parent =
            object.get();
    return object;
}

template <class T>
std::unique_ptr<T> TemplateBuilder::Create(std::string_view typeName, const DataNode& node) {
    const TypeRegistry::Type* type = m_content.Types().Find(typeName);
    std::unique_ptr<Object> object = type ? type->create() : nullptr;
    // The cast is tested before ownership is released; an object of the wrong kind stays with
    // `object`, is destroyed there and gets the same error as an unknown name.
    if (dynamic_cast<T*>(object.get()))
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    ContentReader(m_content, m_errors).Error(node.KeyWhere(), fmt::format("unknown component type '{}'", typeName));
    return nullptr;
}

int TemplateBuilder::ReadLayer(const DataNode& node, int fallback) {
    const int* layer = m_content.Project().layers.Find(node.text);
    if (!layer && !node.IsNull())
        ContentReader(m_content, m_errors)
            .Error(node.where, fmt::format("'{}' is not a layer of project.yaml", node.text));
    // Masking keeps the index within 0 to 31. An unknown name is reported and falls back like a
    // missing one.
    return layer ? *layer & 31 : fallback;
}

} // namespace Zorvik
