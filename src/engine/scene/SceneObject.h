#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik {

class Component;
class FieldCopier;
class Transform;

/// Whether a search looks at objects that are switched off.
enum class Inactive { Skip, Include };

struct Pose {
    Vec3 position;
    Quat rotation;
};

/// A named thing in the scene or in a template: a transform, components, and the objects under it.
class SceneObject final : public Object {
public:
    ~SceneObject() override;

    /// A new, empty and active object in the scene, on its parent's layer. `T` is its kind of transform.
    template <class T = Transform>
    static SceneObject& Create(std::string name, const Ref<Transform>& parent = {}) {
        return Create(std::move(name), parent.Get(), std::make_unique<T>());
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down: "Meadow/Mill/Sails".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    Transform& GetTransform() const { return *m_transform; }
    /// Null for a root.
    SceneObject* Parent() const { return m_parent; }
    /// In sibling order. Copy the list before a loop that adds or moves children.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    /// The transform first, then the others in the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The object's own switch.
    bool IsActive() const { return m_isActive; }
    /// Switched on, like all above it, and not part of a template.
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool isActive);
    bool IsTemplate() const;

    /// Destroys it with all that is under it, at the end of the frame or after some scaled seconds.
    void Destroy(float delay = 0);
    /// True from Destroy() on this object or one above it, until the end of the frame takes it away.
    bool IsBeingDestroyed() const;
    /// Lets the root that this object is under survive scene loads.
    void KeepAcrossScenes();

    /// Adds a component. `configure` can set its fields before it is created.
    template <class T>
    T& AddComponent(auto&& configure) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        configure(component);
        Launch(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// The first component of a class or with an interface; absent if there is none.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (T* found = Cast<T>(component.get()))
                return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks on this object, then on each above it.
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        for (const SceneObject* object = this; object; object = object->m_parent) {
            const Ref<T> found = object->GetComponent<T>();
            if (found && (object == this || object->IsSearched(inactive)))
                return found;
        }
        return {};
    }

    /// Looks on this object, then depth first below it.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i) {
            if (m_children[i]->IsSearched(inactive))
                found = m_children[i]->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, inactive);
        return found;
    }

    /// The object at a path of names below this one, such as "Body/Arm"; ".." goes up. Null if there is none.
    SceneObject* Find(std::string_view path) const;
    /// The first object of that name anywhere below this one; null if there is none.
    SceneObject* FindDescendant(std::string_view name) const;

    /// What Instantiate calls. `original` is a scene object or a component.
    static Object& InstantiateAny(const Object& original, Transform* parent, const Pose* pose);

private:
    friend class Component;
    friend class TemplateBuilder;
    friend class Transform;
    friend class World;

    SceneObject(std::string name, std::unique_ptr<Transform> transform);

    static SceneObject& Create(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    /// Gives an object to a parent, or to the world's roots.
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);

    template <class T, class From>
    static T* Cast(From* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = Cast<T>(component.get()))
                found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
        Collect(found);
        for (const auto& child : m_children) {
            if (child->IsSearched(inactive))
                child->CollectBelow(found, inactive);
        }
    }

    bool IsSearched(Inactive inactive) const { return m_isActive || inactive == Inactive::Include; }
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    /// Takes this object away from its parent or from the world's roots.
    std::unique_ptr<SceneObject> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    void Launch(Component& component);
    /// A copy of the hierarchy with its fields and no hook run yet.
    std::unique_ptr<SceneObject> Copy(FieldCopier& copier) const;
    std::unique_ptr<SceneObject> CopyStructure(FieldCopier& copier) const;
    void CopyFieldsTo(SceneObject& copy, FieldCopier& copier) const;
    void Link();
    /// Works out who is active after a switch or a move, then runs the hooks that follow from it.
    void RefreshActivity();
    void UpdateActivity(bool isParentActive, std::vector<Component*>& changed);

    std::string m_name;
    std::string m_tag;
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    int m_layer = 0;
    bool m_isActive = true;
    bool m_isActiveInHierarchy = false;
    bool m_isTemplateRoot = false;
    bool m_isKeptAcrossScenes = false;
    bool m_isDoomed = false;
};

} // namespace Zorvik
