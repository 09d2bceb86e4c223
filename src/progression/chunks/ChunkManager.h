#pragma once

#include "core/loading/LoadingElement.h"
#include "engine/base/OrderedMap.h"

#include <compare>
#include <map>

namespace Zorvik {

class AChunkDependentElement;
class ChunkLoader;

/// One square of the ground; y counts along the world's z.
struct ChunkIndex {
    static constexpr ChunkIndex None() { return {INT32_MAX, INT32_MAX}; }
    auto operator<=>(const ChunkIndex&) const = default; // NOLINT(modernize-use-nullptr): no pointer is involved

    int x = 0;
    int y = 0;
};

/// Counts the loaders whose windows cover each chunk, and tells a chunk's elements when the first comes or the last
/// goes.
class ChunkManager : public Manager<ChunkManager> {
public:
    static ChunkIndex PosToChunk(Vec3 position, ChunkIndex offset);
    static bool IsChunkLoaded(ChunkIndex chunk) { return Contains(*m_loadedChunks, chunk); }

    static void RegisterChunkLoader(const ChunkLoader& loader);
    static void UnregisterChunkLoader(const ChunkLoader& loader);
    /// Unloads what its window has left, then loads what it has reached.
    static void ChunkLoaderMoved(const ChunkLoader& loader);

    /// Files the element under the chunk in which it now stands.
    static void UpdateChunkDependentElement(AChunkDependentElement& element);
    static void UnregisterChunkDependentElement(AChunkDependentElement& element);

private:
    static bool IsPosInRange(ChunkIndex from, ChunkIndex pos, int rangeX, int rangeY);
    /// Visits the loader's window around a chunk, column by column, leaving out its window around `except`.
    static void VisitWindow(const ChunkLoader& loader, ChunkIndex centre, ChunkIndex except, void (*visit)(ChunkIndex));
    static void Cover(ChunkIndex chunk);
    static void Uncover(ChunkIndex chunk);
    static void LoadChunk(ChunkIndex chunk) { Announce(chunk, true); }
    static void UnloadChunk(ChunkIndex chunk) { Announce(chunk, false); }
    static void Announce(ChunkIndex chunk, bool loaded);

    /// A chunk stands here once for each window that covers it, so that loaders move without allocating.
    static inline Static<std::vector<ChunkIndex>> m_loadedChunks;
    static inline Static<std::map<ChunkIndex, Event<bool>>> m_chunkLoadedActions;
};

} // namespace Zorvik
