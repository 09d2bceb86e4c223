/*
 * Turns movement and on/off switches into chunk events. OnUpdate compares an element's chunk with
 * the last one and calls OnMove on a crossing; a loader then shifts its window, while a dependent
 * element refiles itself with ChunkManager and takes on the state of its new chunk. Locate has to
 * run on activation, before the manager reads the chunk index.
 */
#include "progression/chunks/ChunkElements.h"

#include "engine/Essentials.h"

namespace Zorvik {
namespace {

constexpr float kLeastSquaredMove = 1e-10f;

} // namespace

void AChunkElement::Describe(Fields& fields) {
    fields("m_chunkPositionOffsetX", m_chunkPositionOffsetX);
    fields("m_chunkPositionOffsetY", m_chunkPositionOffsetY);
    fields("m_isActive", m_isActive);
}

void AChunkElement::SetIsActive(bool isActive) {
    // The new state is stored before the handlers run, because OnUnactive reads it to tell a
    // deactivated element from a disabled one.
    if (std::exchange(m_isActive, isActive) == isActive || !IsActiveAndEnabled())
        return;
    if (isActive)
        OnActive();
    else
        OnUnactive();
}

void AChunkElement::Locate() {
    m_prevPos = GetTransform().Position();
    m_chunkIndex = ChunkManager::PosToChunk(m_prevPos, {m_chunkPositionOffsetX, m_chunkPositionOffsetY});
    // With both indices equal, the next update does not see a crossing from a stale chunk.
    m_prevChunkIndex = m_chunkIndex;
}

void AChunkElement::OnEnable() {
    if (m_isActive)
        OnActive();
}

void AChunkElement::OnDisable() {
    if (m_isActive)
        OnUnactive();
}

void AChunkElement::OnUpdate() {
    const Vec3 position = GetTransform().Position();
    const Vec3 move = position - m_prevPos;
    // m_prevPos stays as it is on this return, so tiny steps add up until together they exceed
    // 0.00001.
    if (!m_isActive || glm::dot(move, move) < kLeastSquaredMove)
        return;
    m_chunkIndex = ChunkManager::PosToChunk(position, {m_chunkPositionOffsetX, m_chunkPositionOffsetY});
    if (m_chunkIndex != m_prevChunkIndex)
        OnMove();
    // Set after OnMove, whose handlers still need the chunk that was left.
    m_prevChunkIndex = m_chunkIndex;
    m_prevPos = position;
}

void ChunkLoader::Describe(Fields& fields) {
    AChunkElement::Describe(fields);
    fields("m_chunkWidth", m_chunkWidth);
    fields("m_chunkHeight", m_chunkHeight);
}

void ChunkLoader::OnActive() {
    Locate();
    ChunkManager::RegisterChunkLoader(*this);
}

void AChunkDependentElement::OnChunkStateChanged(bool loaded) {
    if (m_isStopped)
        return;
    m_isLoaded = loaded;
    if (loaded)
        OnChunkLoaded();
    else
        OnChunkUnloaded();
}

void AChunkDependentElement::Stop() {
    ChunkManager::UnregisterChunkDependentElement(*this);
    m_isStopped = true;
}

void AChunkDependentElement::Resume() {
    m_isStopped = false;
    if (isActive())
        ChunkManager::UpdateChunkDependentElement(*this);
}

void AChunkDependentElement::OnActive() {
    Locate();
    OnMove();
}

void AChunkDependentElement::OnUnactive() {
    // One that is merely switched off stays on its chunk's list, to be switched on again.
    if (!m_isStopped && !isActive())
        ChunkManager::UnregisterChunkDependentElement(*this);
}

void AChunkDependentElement::OnMove() {
    if (m_isStopped)
        return;
    ChunkManager::UpdateChunkDependentElement(*this);
    // m_isLoaded starts as true, so an element that first appears in an unloaded chunk is told to
    // unload here.
    if (ChunkManager::IsChunkLoaded(chunkIndex()) != m_isLoaded)
        OnChunkStateChanged(!m_isLoaded);
}

} // namespace Zorvik
