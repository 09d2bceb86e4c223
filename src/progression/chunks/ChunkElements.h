#pragma once

#include "progression/chunks/ChunkManager.h"

#include <limits>

namespace Zorvik {

/// Keeps track of the chunk in which its object stands.
class AChunkElement : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether it takes part in streaming.
    bool isActive() const { return m_isActive; }
    void SetIsActive(bool isActive);
    ChunkIndex chunkIndex() const { return m_chunkIndex; }
    /// During OnMove, the chunk that it has left.
    ChunkIndex prevChunkIndex() const { return m_prevChunkIndex; }

protected:
    virtual void OnActive() = 0;
    virtual void OnUnactive() = 0;
    /// It has crossed into another chunk.
    virtual void OnMove() = 0;
    /// Takes its place afresh, as if it had always stood there.
    void Locate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    int m_chunkPositionOffsetX = 0;
    int m_chunkPositionOffsetY = 0;
    bool m_isActive = true;
    ChunkIndex m_chunkIndex = ChunkIndex::None();
    ChunkIndex m_prevChunkIndex = ChunkIndex::None();
    Vec3 m_prevPos{std::numeric_limits<float>::infinity()};
};

/// Keeps a window of chunks around itself loaded.
class ChunkLoader : public AChunkElement {
public:
    void Describe(Fields& fields) override;

    /// In chunks, and odd, so that the window has a middle.
    int chunkWidth() const { return Odd(m_chunkWidth); }
    int chunkHeight() const { return Odd(m_chunkHeight); }

private:
    static int Odd(int size) { return size > 0 ? size | 1 : 0; }

    void OnActive() override;
    void OnUnactive() override { ChunkManager::UnregisterChunkLoader(*this); }
    void OnMove() override { ChunkManager::ChunkLoaderMoved(*this); }

    int m_chunkWidth = 3;
    int m_chunkHeight = 3;
};

/// Follows the state of the chunk in which it stands, also while its object is switched off.
class AChunkDependentElement : public AChunkElement {
public:
    virtual void OnChunkStateChanged(bool loaded);
    /// Leaves it as it is, whatever its chunk does, until it is resumed.
    virtual void Stop();
    virtual void Resume();

    ChunkIndex lastRegisteredChunk = ChunkIndex::None();

protected:
    virtual void OnChunkLoaded() = 0;
    virtual void OnChunkUnloaded() = 0;

private:
    void OnStart() override { OnChunkStateChanged(m_isLoaded); }
    void OnDestroy() override { Stop(); }
    void OnActive() override;
    void OnUnactive() override;
    void OnMove() override;

    bool m_isLoaded = true;
    bool m_isStopped = false;
};

/// Has its object switched on only while its chunk is loaded.
class EnableInChunkElement : public AChunkDependentElement {
    void OnChunkLoaded() override { SetObjectActive(true); }
    void OnChunkUnloaded() override { SetObjectActive(false); }
};

} // namespace Zorvik
