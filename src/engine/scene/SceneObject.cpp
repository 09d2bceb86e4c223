/*
 * Builds, copies and switches objects in a tree where each parent owns its children and the world
 * owns the roots. A new object passes through three steps in order: Adopt puts it into the tree,
 * Link runs the link hooks, and RefreshActivity works out who is active and hands the changed
 * components to the world. Copies are made in two passes that share one FieldCopier, first the
 * structure and then the fields. Destroy only marks and queues an object; the destructor takes
 * down what is under it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/scene/World.h"

namespace Zorvik {
namespace {

Routine DestroyLater(SceneObject* object, float delay) {
    co_await Seconds(delay);
    object->Destroy();
}

template <class T>
std::unique_ptr<T> CreateLike(const T& original) {
    return std::unique_ptr<T>(static_cast<T*>(Engine::Get().Types().CreateLike(original).release()));
}

} // namespace

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : m_name(std::move(name)), m_transform(transform.get()) {
    // The transform is attached before anything else can be, so it is component 0 and owned by the
    // list; m_transform merely points at it.
    Attach(std::move(transform));
}

SceneObject::~SceneObject() {
    Expire();
    // Last made, first gone; each leaves its list before its destructor runs.
    const auto destroyAll = [](auto& list) {
        while (!list.empty()) {
            const auto last = std::move(list.back());
            list.pop_back();
        }
    };
    // Children go before components, and the transform, being component 0, goes last of all.
    destroyAll(m_children);
    destroyAll(m_components);
}

SceneObject& SceneObject::Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    SceneObject& object = Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), std::move(transform))),
                                parent ? &parent->GetObject() : nullptr);
    // The layer is set before Link, so link hooks already see the final one.
    object.m_layer = parent ? parent->GetObject().m_layer : 0;
    object.Link();
    object.RefreshActivity();
    return object;
}

Object& SceneObject::InstantiateAny(const Object& original, Transform* parent, const Pose* pose) {
    const auto* component = dynamic_cast<const Component*>(&original);
    // An original that is neither a component nor a scene object makes this cast throw
    // std::bad_cast.
    const SceneObject& source = component ? component->GetObject() : dynamic_cast<const SceneObject&>(original);

    FieldCopier copier;
    SceneObject& copy = Adopt(source.Copy(copier), parent ? &parent->GetObject() : nullptr);
    copy.Link();
    // The pose is in world space, so it needs the parent that Adopt has set. It is applied before
    // RefreshActivity so that OnCreate and OnEnable see it; OnLink has already run with the copied
    // local pose.
    if (pose) {
        copy.m_transform->SetPosition(pose->position);
        copy.m_transform->SetRotation(pose->rotation);
    }
    copy.RefreshActivity();
    return *copier.FindCopy(&original);
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetActive(bool isActive) {
    if (isActive == std::exchange(m_isActive, isActive))
        return;
    // The parent is told even when it is inactive itself and nothing changes in the hierarchy.
    if (m_parent)
        m_parent->m_transform->OnChildrenChanged();
    RefreshActivity();
}

bool SceneObject::IsTemplate() const {
    return m_parent ? m_parent->IsTemplate() : m_isTemplateRoot;
}

// A delay marks nothing yet: the routine calls Destroy again without one, and only then does
// IsBeingDestroyed become true. The exchange on m_isDoomed keeps repeated calls from queueing the
// object twice.
void SceneObject::Destroy(float delay) {
    if (IsTemplate())
        Log::Error(this, "A template cannot be destroyed.");
    else if (delay > 0)
        Engine::Get().Routines().Start(this, DestroyLater(this, delay));
    else if (!std::exchange(m_isDoomed, true))
        World::Get().m_doomedObjects.emplace_back(this);
}

bool SceneObject::IsBeingDestroyed() const {
    return m_isDoomed || (m_parent && m_parent->IsBeingDestroyed());
}

void SceneObject::KeepAcrossScenes() {
    if (m_parent)
        m_parent->KeepAcrossScenes();
    else
        m_isKeptAcrossScenes = true;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    auto* object = const_cast<SceneObject*>(this);
    while (object && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Drops the name and its slash: "Body/Arm" becomes "Arm", and then min(4, 3) = 3
        // characters leave an empty path, which ends the loop. An empty path from the start
        // returns this object.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            object = object->m_parent;
        } else if (name != ".") {
            const auto child = std::ranges::find(object->m_children, name, &SceneObject::m_name);
            object = child == object->m_children.end() ? nullptr : child->get();
        }
    }
    return object;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child wins over a direct second child.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        if (SceneObject* found = child->m_name == name ? child.get() : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : World::Get().m_roots;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& adopted = *object;
    // The parent must be set before Siblings() is called, since it decides which list takes
    // ownership.
    adopted.m_parent = parent;
    adopted.Siblings().push_back(std::move(object));
    adopted.m_transform->Invalidate();
    if (parent)
        parent->m_transform->OnChildrenChanged();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + m_transform->SiblingIndex();
    // Ownership is moved out before the erase, which would otherwise destroy the object. The
    // caller must keep the result alive.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    if (SceneObject* parent = std::exchange(m_parent, nullptr))
        parent->m_transform->OnChildrenChanged();
    return self;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    return *m_components.emplace_back(std::move(component));
}

void SceneObject::Launch(Component& component) {
    component.Link();
    component.Refresh();
}

// The structure of the whole hierarchy comes first, so the copier knows every original and its
// twin before any field is copied.
std::unique_ptr<SceneObject> SceneObject::Copy(FieldCopier& copier) const {
    std::unique_ptr<SceneObject> copy = CopyStructure(copier);
    CopyFieldsTo(*copy, copier);
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(FieldCopier& copier) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(m_name, CreateLike(*m_transform)));
    copy->m_tag = m_tag;
    copy->m_layer = m_layer;
    copy->m_isActive = m_isActive;
    // Written directly, without Invalidate: a new transform starts out stale, so its world pose is
    // computed on first use.
    copy->m_transform->m_localPosition = m_transform->m_localPosition;
    copy->m_transform->m_localRotation = m_transform->m_localRotation;
    copy->m_transform->m_localScale = m_transform->m_localScale;
    copier.AddCopy(*this, *copy);

    copy->m_components.reserve(m_components.size());
    for (const auto& component : m_components) {
        // The constructor has already attached the copy's transform, so it is paired here instead
        // of being attached a second time.
        Component& twin = component.get() == m_transform ? *copy->m_transform : copy->Attach(CreateLike(*component));
        twin.m_isEnabled = component->m_isEnabled;
        copier.AddCopy(*component, twin);
    }
    copy->m_children.reserve(m_children.size());
    for (const auto& child : m_children)
        copy->m_children.emplace_back(child->CopyStructure(copier))->m_parent = copy.get();
    return copy;
}

// Pairs components and children by index, so both hierarchies must still have the same shape. No
// hook may run between the two passes.
void SceneObject::CopyFieldsTo(SceneObject& copy, FieldCopier& copier) const {
    for (size_t i = 0; i < m_components.size(); ++i)
        copier.CopyFields(Fields::Of(*m_components[i]), Fields::Of(*copy.m_components[i]));
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->CopyFieldsTo(*copy.m_children[i], copier);
}

// By index: a link hook may add components and children.
void SceneObject::Link() {
    for (size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->Link();
    for (size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->Link();
}

void SceneObject::RefreshActivity() {
    // A template root counts as having an inactive parent, so nothing in a template becomes
    // active, whatever its own switch says.
    const bool isParentActive = m_parent ? m_parent->m_isActiveInHierarchy : !m_isTemplateRoot;
    if (m_isActiveInHierarchy == (m_isActive && isParentActive))
        return;
    World& world = World::Get();
    // The list belongs to the world and may already hold entries, so the size before the walk
    // marks where this call's own begin. All flags in the subtree are settled before
    // RefreshChanged is called.
    const size_t first = world.m_changedComponents.size();
    UpdateActivity(isParentActive, world.m_changedComponents);
    world.RefreshChanged(first);
}

void SceneObject::UpdateActivity(bool isParentActive, std::vector<Component*>& changed) {
    const bool isActive = m_isActive && isParentActive;
    // If this object's state stays the same, so does that of everything below it. A child that is
    // switched off itself stops the walk when its parent is switched on.
    if (isActive == std::exchange(m_isActiveInHierarchy, isActive))
        return;
    for (const auto& component : m_components)
        changed.push_back(component.get());
    for (const auto& child : m_children)
        child->UpdateActivity(isActive, changed);
}

} // namespace Zorvik
