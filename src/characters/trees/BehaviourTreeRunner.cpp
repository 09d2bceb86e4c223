/*
 * Runs a behaviour tree for one character. OnCreate gives the runner a copy of its own and adds
 * the runner's entries to that copy's blackboard, OnStart may begin playing, and OnUpdate ticks
 * while the state is Playing.
 */
#include "characters/trees/BehaviourTreeRunner.h"

#include "world/entities/Entity.h"

namespace Zorvik {

void BehaviourTreeRunner::Describe(Fields& fields) {
    fields("m_tree", m_tree);
    fields("m_playOnStart", m_playOnStart);
    fields("runtimeDatas", runtimeDatas);
}

void BehaviourTreeRunner::InitializeTree() {
    if (!m_tree)
        return;
    // A tree that is already a runtime copy is kept, so calling this again does not clone it
    // twice.
    if (!m_tree->isRuntime()) {
        m_ownedCopy = m_tree->RuntimeClone(this, nullptr);
        m_tree = m_ownedCopy.get();
    }
    // Comes after the swap, so the entries go to the copy and not to the shared asset.
    m_tree->datas().AddDatas(runtimeDatas);
}

void BehaviourTreeRunner::Stop() {
    if (m_tree)
        m_tree->Terminate();
    m_state = BehaviourTreeState::Stopped;
}

void BehaviourTreeRunner::Restart() {
    Stop();
    Play();
}

void BehaviourTreeRunner::OnCreate() {
    // Built first, because InitializeTree hands these entries to the tree.
    runtimeDatas.BuildDatas();
    InitializeTree();
}

void BehaviourTreeRunner::OnStart() {
    if (m_playOnStart)
        Play();
}

void BehaviourTreeRunner::OnUpdate() {
    if (m_state == BehaviourTreeState::Playing && m_tree)
        m_tree->Update();
}

void BehaviourTreeRunnerEC::OnLink() {
    m_linkedEntity = GetComponentInParent<Entity>(Inactive::Include);
}

} // namespace Zorvik
