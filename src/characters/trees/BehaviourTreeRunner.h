#pragma once

#include "characters/trees/BehaviourTree.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// Ticks a character's own copy of a tree once a frame. Disabling it suspends the tree where it is; whoever does so
/// also stops the character's movement.
class BehaviourTreeRunner : public Component {
public:
    enum class BehaviourTreeState { Stopped, Playing, Paused };

    void Describe(Fields& fields) override;

    /// Makes the copy of the tree, unless there is one, and adds `runtimeDatas` to its blackboard.
    virtual void InitializeTree();
    void Play() { m_state = BehaviourTreeState::Playing; }
    /// Running nodes go on where they were after Play.
    void Pause() { m_state = BehaviourTreeState::Paused; }
    /// Aborts the tree, so that Play starts it from the beginning.
    void Stop();
    void Restart();

    /// The character's copy, from the moment that the runner is created: `tree()->datas()` is its blackboard.
    const Ref<BehaviourTree>& tree() const { return m_tree; }
    BehaviourTreeState state() const { return m_state; }

    /// Entries for this one character. Unlike those of the tree, they can refer to objects of its template.
    Datas runtimeDatas;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<BehaviourTree> m_tree;
    std::unique_ptr<BehaviourTree> m_ownedCopy;
    bool m_playOnStart = true;
    BehaviourTreeState m_state = BehaviourTreeState::Stopped;
};

/// The runner of an entity.
class BehaviourTreeRunnerEC : public BehaviourTreeRunner {
public:
    const Ref<Entity>& linkedEntity() const { return m_linkedEntity; }

protected:
    void OnLink() override;

private:
    Ref<Entity> m_linkedEntity;
};

} // namespace Zorvik
