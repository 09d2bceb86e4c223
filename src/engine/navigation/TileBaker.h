#pragma once

#include "engine/navigation/NavigationMesh.h"

#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace Zorvik {

/// Turns floors and walls into the grids of walkable cells that the tile cache makes polygons from.
class TileBaker {
public:
    static constexpr float kCellSize = 0.2f;
    static constexpr int kCellsPerTile = 48;
    static constexpr float kTileSize = kCellSize * kCellsPerTile;
    /// Everything happens within this distance above and below the mesh.
    static constexpr float kHeadroom = 1;

    explicit TileBaker(const NavigationGeometry& geometry);

    dtTileCacheParams CacheParameters() const;
    /// Adds every tile that has something to walk on.
    void Bake(dtTileCache& cache) const;

private:
    void BakeTile(dtTileCache& cache, Vec2Int tile) const;

    const NavigationGeometry& m_geometry;
    Vec3 m_origin;
    Vec2Int m_tileCount;
};

} // namespace Zorvik
