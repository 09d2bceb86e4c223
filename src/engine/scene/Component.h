#pragma once

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace Zorvik {

class Collider;
class ContentCheck;

/// A piece of behaviour or data on a scene object. Override only the hooks you need: the others cost nothing.
class Component : public Object {
public:
    SceneObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const { return m_object->GetTransform(); }
    /// The name of the object.
    const std::string& Name() const { return m_object->Name(); }
    std::string DebugName() const override;

    /// The component's own switch. Content sets it with `enabled: false`.
    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_isEnabled && m_object->IsActiveInHierarchy(); }
    /// Switches the whole object on or off.
    void SetObjectActive(bool isActive) const { m_object->SetActive(isActive); }
    /// Destroys the whole object at the end of the frame, or after some scaled seconds.
    void DestroyObject(float delay = 0) const { m_object->Destroy(delay); }
    /// Destroys only this component, at the end of the frame.
    void DestroyComponent();

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return m_object->GetComponentInParent<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return m_object->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return m_object->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine up to its first wait. It stops when the object is deactivated or destroyed, but not when the
    /// component is disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Reports what a designer could get wrong in silence. Only `authoring check` calls it, on templates and scenes.
    virtual void Check(ContentCheck&) {}

protected:
    /// Once, when the fields of the whole template or instance are set, active or not: the place to find siblings
    /// and fill in defaults. It runs on templates too, so it touches nothing outside its own hierarchy.
    virtual void OnLink() {}
    /// Once, when the object is first active in the hierarchy, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, if it was ever created. Everything is still there.
    virtual void OnDestroy() {}

    /// Called on the trigger's object and on that of the body that touches it, with the other side's collider.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// Before anything is destroyed.
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class SceneObject;
    friend class TemplateBuilder;
    friend class World;

    enum Hook : uint8_t { kPhysicsStep, kUpdate, kLateUpdate, kHookCount };

    // The first call of a hook that is not overridden takes the component off that list for good. They are private so
    // that no override can do this by calling its base.
    virtual void OnPhysicsStep() { m_unusedHooks |= 1 << kPhysicsStep; }
    virtual void OnUpdate() { m_unusedHooks |= 1 << kUpdate; }
    virtual void OnLateUpdate() { m_unusedHooks |= 1 << kLateUpdate; }

    void Link();
    /// Runs the hooks that bring the component in line with its switch and its object.
    void Refresh();

    SceneObject* m_object = nullptr;
    bool m_isEnabled = true;
    bool m_isLinked = false;
    bool m_isCreated = false;
    /// Between OnEnable and OnDisable.
    bool m_isLive = false;
    bool m_isStarted = false;
    bool m_isDestroyed = false;
    bool m_hasRoutines = false;
    uint8_t m_unusedHooks = 0;
    uint8_t m_listedHooks = 0;
};

/// Makes a copy of the object that `original` is on (a template, or any object of the scene) and returns the copy of
/// `original`. The copy keeps its name and local pose. If it is active, it is created before this returns.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}) {
    return static_cast<T*>(&SceneObject::InstantiateAny(*original, parent.Get(), nullptr));
}

/// The same, at a pose in the world.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vec3 position, Quat rotation = {}, const Ref<Transform>& parent = {}) {
    const Pose pose{position, rotation};
    return static_cast<T*>(&SceneObject::InstantiateAny(*original, parent.Get(), &pose));
}

} // namespace Zorvik
