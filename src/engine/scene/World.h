#pragma once

#include "engine/scene/Transform.h"

#include <array>
#include <optional>

namespace Zorvik {

/// A scene on its way in.
struct SceneLoad {
    /// 0..1.
    float progress = 0;
    bool isDone = false;
    /// Raised once the new scene's objects are created. The requester is usually gone by then, with the old scene.
    Event<> onCompleted;
};

enum class TriggerPhase { Enter, Stay, Exit };

/// Every object in play: those of the active scene, and those kept from earlier ones.
class World : public Object {
public:
    ~World() override;

    /// The world of the running engine.
    static World& Get();

    /// Replaces the active scene at the end of this frame. Scenes are numbered in content/project.yaml.
    void LoadScene(int index);
    void LoadScene(std::string_view name);
    /// The same over a few frames.
    std::shared_ptr<SceneLoad> LoadSceneOverFrames(int index);
    int SceneCount() const;
    /// Like "scenes/LoadingScene.yaml".
    std::string ScenePath(int index) const;
    /// -1 for no scene, or one that is not numbered.
    int ActiveSceneIndex() const;
    const std::string& ActiveSceneName() const { return m_activeScene; }

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_roots; }
    /// The object at a path of names from a root, active or not; null if there is none.
    SceneObject* Find(std::string_view path) const;
    /// The first active object with that tag; null if there is none.
    SceneObject* FindWithTag(std::string_view tag) const;

    /// Every component of a class or with an interface, in hierarchy order. It visits everything: not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const auto& root : m_roots) {
            if (root->IsSearched(inactive))
                root->CollectBelow(found, inactive);
        }
        return found;
    }

    template <class T>
    Ref<T> FindFirst(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        for (size_t i = 0; !found && i < m_roots.size(); ++i) {
            if (m_roots[i]->IsSearched(inactive))
                found = m_roots[i]->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    /// How many objects there are, for finding leaks.
    int ObjectCount() const;
    /// Tells every created component of an object, enabled or not, of a trigger contact.
    static void SendTrigger(SceneObject& object, TriggerPhase phase, Collider& other);

    /// Raised with the scene's name once its objects are created.
    Event<const std::string&> onSceneLoaded;

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    struct PendingScene {
        std::string name;
        std::shared_ptr<SceneLoad> load;
    };

    /// Puts a scene's objects in place without creating them.
    void BuildScene(const std::string& name);
    void ActivateScene();
    void AdvanceSceneLoad();

    /// Refreshes and pops the changed components from `first` on.
    void RefreshChanged(size_t first);
    void Enlist(Component& component);
    void RunStarts();
    void RunHook(Component::Hook hook);
    void SendPause(bool isPaused);
    void SendFocus(bool hasFocus);
    void SendQuit();
    template <class Call>
    void Broadcast(Call call);

    void DestroyEverything();
    void FlushDestruction();
    /// Runs the last hooks; false if there were none left to run.
    static bool Retire(Component& component);
    static bool Retire(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> m_roots;
    std::vector<Ref<Component>> m_toStart;
    std::array<std::vector<Ref<Component>>, Component::kHookCount> m_hooks;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
    /// A stack shared by the activations in progress, so that switching an object allocates nothing.
    std::vector<Component*> m_changedComponents;
    std::string m_activeScene;
    std::optional<PendingScene> m_pendingScene;
};

} // namespace Zorvik
