/*
 * Queues scene changes and applies them in AdvanceSceneLoad, which dooms the old roots, flushes
 * them, copies the new scene's objects into m_roots and activates them. Enlist puts a component in
 * m_toStart until RunStarts has started it, then in one list per hook for RunHook. Hooks may
 * create or doom objects while these lists are walked, so entries are reached by index and
 * deletion waits for FlushDestruction.
 */
#include "engine/scene/World.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"

namespace Zorvik {
namespace {

const std::vector<std::string>& SceneNames() {
    return Content::Get().Project().scenes;
}

int CountObjects(const std::vector<std::unique_ptr<SceneObject>>& objects) {
    int count = int(objects.size());
    for (const auto& object : objects)
        count += CountObjects(object->Children());
    return count;
}

} // namespace

World::~World() = default;

World& World::Get() {
    return Engine::Get().GetWorld();
}

void World::LoadScene(int index) {
    LoadScene(SceneNames().at(index));
}

// Only records the request; a later one made before the swap replaces it. An unknown name leaves
// an earlier request pending.
void World::LoadScene(std::string_view name) {
    if (Content::Get().LoadScene(name))
        m_pendingScene = {std::string(name), nullptr};
    else
        Log::Error("There is no scene \"{}\".", name);
}

std::shared_ptr<SceneLoad> World::LoadSceneOverFrames(int index) {
    m_pendingScene = {SceneNames().at(index), std::make_shared<SceneLoad>()};
    return m_pendingScene->load;
}

int World::SceneCount() const {
    return int(SceneNames().size());
}

std::string World::ScenePath(int index) const {
    return fmt::format("scenes/{}.yaml", SceneNames().at(index));
}

int World::ActiveSceneIndex() const {
    return IndexOf(SceneNames(), m_activeScene);
}

SceneObject* World::Find(std::string_view path) const {
    const std::string_view rootName = path.substr(0, path.find('/'));
    const auto root = std::ranges::find(m_roots, rootName, &SceneObject::Name);
    // For "A/B/C" the root "A" searches for "B/C". For "A" alone the min holds the start at 1,
    // because substr throws for a start of 2.
    return root == m_roots.end() ? nullptr : (*root)->Find(path.substr(std::min(rootName.size() + 1, path.size())));
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (const Ref<Transform>& transform : FindAll<Transform>()) {
        if (transform->GetObject().Tag() == tag)
            return &transform->GetObject();
    }
    return nullptr;
}

int World::ObjectCount() const {
    return CountObjects(m_roots);
}

void World::SendTrigger(SceneObject& object, TriggerPhase phase, Collider& other) {
    const auto hook = phase == TriggerPhase::Enter  ? &Component::OnTriggerEnter
                      : phase == TriggerPhase::Stay ? &Component::OnTriggerStay
                                                    : &Component::OnTriggerExit;
    // Goes by index because a hook may add components, and stops once a hook has deactivated the
    // object.
    for (size_t i = 0; i < object.m_components.size() && object.m_isActiveInHierarchy; ++i) {
        Component& component = *object.m_components[i];
        if (component.m_isCreated)
            Guarded(component, [&] { (component.*hook)(other); });
    }
}

void World::BuildScene(const std::string& name) {
    m_activeScene = name;
    const SceneObject* scene = Content::Get().LoadScene(name);
    if (!scene)
        return;
    FieldCopier copier;
    const std::unique_ptr<SceneObject> copy = scene->Copy(copier);
    const size_t first = m_roots.size();
    // The scene's own root is only a container: its children become roots, and they are linked
    // once all of them are in m_roots.
    while (!copy->m_children.empty())
        SceneObject::Adopt(copy->m_children.front()->Detach(), nullptr);
    for (size_t i = first; i < m_roots.size(); ++i)
        m_roots[i]->Link();
}

void World::ActivateScene() {
    // The whole scene is active before its first object is created.
    const size_t first = m_changedComponents.size();
    for (const auto& root : m_roots)
        root->UpdateActivity(true, m_changedComponents);
    RefreshChanged(first);
    onSceneLoaded(m_activeScene);
}

void World::AdvanceSceneLoad() {
    if (!m_pendingScene)
        return;
    // Over frames: the files are read in one, and the scenes swapped in the next.
    if (m_pendingScene->load && m_pendingScene->load->progress == 0) {
        Content::Get().LoadScene(m_pendingScene->name);
        m_pendingScene->load->progress = 0.5f;
        return;
    }

    // Taken out before any hook runs, so that a scene requested by an OnDestroy or by
    // onSceneLoaded stays pending for the next call.
    const PendingScene scene = *std::exchange(m_pendingScene, std::nullopt);
    for (const auto& root : m_roots) {
        if (!root->m_isKeptAcrossScenes)
            root->Destroy();
    }
    FlushDestruction();
    BuildScene(scene.name);
    ActivateScene();
    if (scene.load) {
        scene.load->progress = 1;
        scene.load->isDone = true;
        scene.load->onCompleted();
    }
}

void World::RefreshChanged(size_t first) {
    // A Refresh may switch another object, which uses the stack above this part. With entries 0 to
    // 2 in progress, the nested call starts at 3 and shrinks the stack back to 3.
    for (size_t i = first; i < m_changedComponents.size(); ++i)
        m_changedComponents[i]->Refresh();
    m_changedComponents.resize(first);
}

void World::Enlist(Component& component) {
    if (!component.m_isStarted) {
        m_toStart.emplace_back(component);
        return;
    }
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        // Keeps a component from being listed twice for a hook. For hook 1 the mask is 2: with
        // unused bits 1 and listed bits 4, 5 & 2 is 0, so it is added.
        if (((component.m_unusedHooks | component.m_listedHooks) & 1 << hook) == 0) {
            component.m_listedHooks |= 1 << hook;
            m_hooks[hook].emplace_back(component);
        }
    }
}

// By index: what an OnStart creates is started in the same pass.
void World::RunStarts() {
    for (size_t i = 0; i < m_toStart.size(); ++i) {
        Component* component = m_toStart[i].Get();
        if (!component || !component->m_isLive || component->m_isStarted || component->m_object->IsBeingDestroyed())
            continue;
        // Set first, or Enlist would put the component back into m_toStart.
        component->m_isStarted = true;
        Enlist(*component);
        Guarded(component, [component] { component->OnStart(); });
    }
    m_toStart.clear();
}

void World::RunHook(Component::Hook hook) {
    constexpr std::array kCalls{&Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnLateUpdate};
    std::vector<Ref<Component>>& list = m_hooks[hook];
    // Entries from `count` on are added by hooks during this pass and first run in the next. Those
    // that stay move to the front: if 1 of 4 is dropped, slot 3 is erased and the added ones close
    // up.
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component)
            continue;
        if (component->m_isLive)
            Guarded(component, [&] { (component->*kCalls[hook])(); });
        // Checked after the call, so a component that its own hook switched off leaves at once.
        // Clearing the listed bit lets Enlist add it again.
        if (component->m_isLive && (component->m_unusedHooks & 1 << hook) == 0)
            list[kept++] = list[i];
        else
            component->m_listedHooks &= ~(1 << hook);
    }
    list.erase(list.begin() + ptrdiff_t(kept), list.begin() + ptrdiff_t(count));
}

template <class Call>
void World::Broadcast(Call call) {
    // The list is a snapshot, so each entry is checked again in case an earlier call deactivated
    // its object.
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->m_isCreated && component->m_object->m_isActiveInHierarchy)
            Guarded(component, [&] { call(*component); });
    }
}

void World::SendPause(bool isPaused) {
    Broadcast([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::SendFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::DestroyEverything() {
    // An OnDestroy may create new roots, so this repeats until none is left.
    while (!m_roots.empty()) {
        for (const auto& root : m_roots)
            root->Destroy();
        FlushDestruction();
    }
}

void World::FlushDestruction() {
    // The last hooks may doom more, or move things under what is doomed: go round until none is left to run.
    for (bool ranHooks = true; ranHooks;) {
        ranHooks = false;
        for (size_t i = 0; i < m_doomedComponents.size(); ++i)
            ranHooks |= Retire(*m_doomedComponents[i]);
        for (size_t i = 0; i < m_doomedObjects.size(); ++i) {
            m_doomedObjects[i]->SetActive(false);
            ranHooks |= Retire(*m_doomedObjects[i]);
        }
        // Catches a component that was doomed after the loop above had passed, even if no Retire
        // in this round had anything to run.
        ranHooks |= std::ranges::any_of(m_doomedComponents, [](const auto& doomed) { return !doomed->m_isDestroyed; });
    }

    for (const Ref<Component>& component : m_doomedComponents) {
        if (!component)
            continue;
        auto& components = component->m_object->m_components;
        const auto place = std::ranges::find(components, component.Get(), &std::unique_ptr<Component>::get);
        // Moved out before the erase, so that the destructor runs when the object's list is whole
        // again.
        const std::unique_ptr<Component> doomed = std::move(*place);
        components.erase(place);
    }
    m_doomedComponents.clear();
    // Dropping what Detach returns deletes the object with its children. A doomed child whose
    // parent went first is null by its turn.
    for (const Ref<SceneObject>& object : m_doomedObjects) {
        if (object)
            object->Detach();
    }
    m_doomedObjects.clear();
}

bool World::Retire(Component& component) {
    // Marked before the hooks run, so that repeated rounds and overlapping requests run them only
    // once.
    if (std::exchange(component.m_isDestroyed, true))
        return false;
    component.Refresh();
    if (component.m_isCreated)
        Guarded(component, [&] { component.OnDestroy(); });
    return true;
}

bool World::Retire(SceneObject& object) {
    bool ranHooks = false;
    for (size_t i = 0; i < object.m_components.size(); ++i)
        ranHooks |= Retire(*object.m_components[i]);
    for (size_t i = 0; i < object.m_children.size(); ++i)
        ranHooks |= Retire(*object.m_children[i]);
    return ranHooks;
}

} // namespace Zorvik
