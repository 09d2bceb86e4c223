/*
 * Keeps a list of covered chunks, with one entry per covering window, and one event per chunk for
 * the elements filed there. Loaders add and remove entries through Cover and Uncover, which
 * announce a change only when a chunk gains its first entry or loses its last. Elements remember
 * the chunk they are filed under, so they can be taken off the right event later.
 */
#include "progression/chunks/ChunkManager.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "progression/chunks/ChunkElements.h"

namespace Zorvik {

ChunkIndex ChunkManager::PosToChunk(Vec3 position, ChunkIndex offset) {
    const float size = GameConfig::current().chunk.chunkSize;
    // Rounds down, not towards zero: with a size of 10, x = -3 falls in chunk -1, where a bare
    // cast would give 0 and make that chunk twice as wide.
    return {int(std::floor(position.x / size)) + offset.x, int(std::floor(position.z / size)) + offset.y};
}

void ChunkManager::RegisterChunkLoader(const ChunkLoader& loader) {
    VisitWindow(loader, loader.chunkIndex(), ChunkIndex::None(), Cover);
}

void ChunkManager::UnregisterChunkLoader(const ChunkLoader& loader) {
    // Has to visit the same chunks that were covered, or entries would stay behind and keep their
    // chunks loaded.
    VisitWindow(loader, loader.chunkIndex(), ChunkIndex::None(), Uncover);
}

void ChunkManager::ChunkLoaderMoved(const ChunkLoader& loader) {
    // Only the difference is visited: when a window 3 wide moves from centre 5 to 6, column 4 is
    // uncovered and column 7 covered, while 5 and 6 are left alone.
    VisitWindow(loader, loader.prevChunkIndex(), loader.chunkIndex(), Uncover);
    VisitWindow(loader, loader.chunkIndex(), loader.prevChunkIndex(), Cover);
}

void ChunkManager::UpdateChunkDependentElement(AChunkDependentElement& element) {
    if (element.lastRegisteredChunk == element.chunkIndex())
        return;
    UnregisterChunkDependentElement(element);
    (*m_chunkLoadedActions)[element.chunkIndex()].Add(element, &AChunkDependentElement::OnChunkStateChanged);
    element.lastRegisteredChunk = element.chunkIndex();
}

void ChunkManager::UnregisterChunkDependentElement(AChunkDependentElement& element) {
    // Cleared as it is read, so a second call finds None and returns.
    const ChunkIndex chunk = std::exchange(element.lastRegisteredChunk, ChunkIndex::None());
    if (chunk == ChunkIndex::None())
        return;
    if (const auto actions = m_chunkLoadedActions->find(chunk); actions != m_chunkLoadedActions->end())
        actions->second.RemoveAll(element);
    else
        Log::Error(&element,
                   "ChunkManager: UnregisterChunkDependentElement: chunkIndex not found in m_chunkLoadedActions");
}

bool ChunkManager::IsPosInRange(ChunkIndex from, ChunkIndex pos, int rangeX, int rangeY) {
    return std::abs(from.x - pos.x) <= rangeX / 2 && std::abs(from.y - pos.y) <= rangeY / 2;
}

void ChunkManager::VisitWindow(const ChunkLoader& loader, ChunkIndex centre, ChunkIndex except,
                               void (*visit)(ChunkIndex)) {
    const int width = loader.chunkWidth();
    const int height = loader.chunkHeight();
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const ChunkIndex chunk{centre.x - width / 2 + i, centre.y - height / 2 + j};
            if (except == ChunkIndex::None() || !IsPosInRange(except, chunk, width, height))
                visit(chunk);
        }
    }
}

void ChunkManager::Cover(ChunkIndex chunk) {
    // Asked before the entry is added; afterwards the answer would always be yes.
    const bool wasLoaded = IsChunkLoaded(chunk);
    m_loadedChunks->push_back(chunk);
    if (!wasLoaded)
        LoadChunk(chunk);
}

void ChunkManager::Uncover(ChunkIndex chunk) {
    // Removes one entry only, so a chunk under two windows stays loaded until both have gone.
    if (RemoveFirst(*m_loadedChunks, chunk) && !IsChunkLoaded(chunk))
        UnloadChunk(chunk);
}

void ChunkManager::Announce(ChunkIndex chunk, bool loaded) {
    if (const auto actions = m_chunkLoadedActions->find(chunk); actions != m_chunkLoadedActions->end())
        actions->second(loaded);
}

} // namespace Zorvik
