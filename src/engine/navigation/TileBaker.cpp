/*
 * Turns floors and walls into the height layers that a Detour tile cache stores. The constructor
 * lays a grid of tiles over the floors, and the cache must be set up with CacheParameters before
 * Bake fills it. Each tile goes through Recast on its own: floors become spans, their edges are
 * worn away, walls are marked, and the result is split into layers that AddLayer hands to the
 * cache.
 */
#include "engine/navigation/TileBaker.h"

#include "engine/base/Log.h"

#include <recastnavigation/Recast.h>

namespace Zorvik {
namespace {

constexpr float kCellHeight = 0.25f;
constexpr int kHeadroomCells = int(TileBaker::kHeadroom / kCellHeight);
constexpr int kClimbCells = 1;
/// How far the mesh's edge may stray from the cells, in cells.
constexpr float kSimplification = 1.1f;
// One large footprint can use up several of these, because NavigationMesh::Cut splits it.
constexpr int kMaxObstacles = 2048;
constexpr int kLayersPerTile = 2;

// Frees Recast's memory on each way out of BakeTile, the early return included.
template <class T>
using Scratch = std::unique_ptr<T, void (*)(T*)>;

void RasterizeFloors(rcContext& context, const NavigationGeometry& geometry, rcHeightfield& field) {
    // Half a cell low, because a span's top is rounded up to the next cell.
    const float height = geometry.height - kCellHeight * 0.5f;
    // The corners' own heights are dropped, which makes the ground flat whatever shape the floors
    // have.
    const auto corner = [&](size_t i) { return Vec3(geometry.floors[i].x, height, geometry.floors[i].z); };
    for (size_t i = 0; i < geometry.floors.size(); i += 3) {
        const std::array corners{corner(i), corner(i + 1), corner(i + 2)};
        // The area is given outright instead of worked out from the slope, so the winding of a
        // triangle does not matter.
        rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, RC_WALKABLE_AREA, field);
    }
}

/// Walls are grown before they are marked, not eroded after: a fence can be thinner than a cell.
void MarkWalls(rcContext& context, const NavigationGeometry& geometry, rcCompactHeightfield& field) {
    const float bottom = geometry.height - TileBaker::kHeadroom;
    const float top = geometry.height + TileBaker::kHeadroom;
    for (Footprint wall : geometry.walls) {
        wall.extents += geometry.agentRadius;
        wall.center.y = bottom;
        if (wall.isRound) {
            rcMarkCylinderArea(&context, &wall.center.x, wall.extents.x, top - bottom, RC_NULL_AREA, field);
        } else {
            const std::array<Vec3, 4> corners = wall.Corners();
            rcMarkConvexPolyArea(&context, &corners[0].x, int(corners.size()), bottom, top, RC_NULL_AREA, field);
        }
    }
}

bool AddLayer(dtTileCache& cache, const rcHeightfieldLayer& layer, Vec2Int tile, int index) {
    // The sizes are stored in one byte each, so a tile can have no more than 255 cells along a
    // side.
    dtTileCacheLayerHeader header{.magic = DT_TILECACHE_MAGIC,
                                  .version = DT_TILECACHE_VERSION,
                                  .tx = tile.x,
                                  .ty = tile.y,
                                  .tlayer = index,
                                  .bmin = {layer.bmin[0], layer.bmin[1], layer.bmin[2]},
                                  .bmax = {layer.bmax[0], layer.bmax[1], layer.bmax[2]},
                                  .hmin = uint16_t(layer.hmin),
                                  .hmax = uint16_t(layer.hmax),
                                  .width = uint8_t(layer.width),
                                  .height = uint8_t(layer.height),
                                  .minx = uint8_t(layer.minx),
                                  .maxx = uint8_t(layer.maxx),
                                  .miny = uint8_t(layer.miny),
                                  .maxy = uint8_t(layer.maxy)};
    unsigned char* data = nullptr;
    int size = 0;
    if (dtStatusFailed(dtBuildTileCacheLayer(cache.getCompressor(), &header, layer.heights, layer.areas, layer.cons,
                                             &data, &size)))
        return false;
    // On success the cache owns the data and frees it; on failure it is still ours.
    if (dtStatusSucceed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
        return true;
    dtFree(data);
    return false;
}

} // namespace

TileBaker::TileBaker(const NavigationGeometry& geometry) : m_geometry(geometry) {
    Vec3 min = geometry.floors.empty() ? Vec3(0) : geometry.floors.front();
    Vec3 max = min;
    for (const Vec3 corner : geometry.floors) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    m_origin = {min.x, geometry.height - kHeadroom, min.z};
    // The cast rounds down and the added tile makes up for it: a width of 2.5 tiles gives 3.
    // Exactly 2 gives 3 as well, so the far edge still lies in a tile. Without floors there is one
    // empty tile.
    m_tileCount = Vec2Int(Vec2(max.x - min.x, max.z - min.z) / kTileSize) + 1;
}

dtTileCacheParams TileBaker::CacheParameters() const {
    // The cache does not widen obstacles by walkableRadius, which is why NavigationMesh::Cut adds
    // the radius itself.
    return {.orig = {m_origin.x, m_origin.y, m_origin.z},
            .cs = kCellSize,
            .ch = kCellHeight,
            .width = kCellsPerTile,
            .height = kCellsPerTile,
            .walkableHeight = kHeadroom,
            .walkableRadius = m_geometry.agentRadius,
            .walkableClimb = kClimbCells * kCellHeight,
            .maxSimplificationError = kSimplification,
            .maxTiles = m_tileCount.x * m_tileCount.y * kLayersPerTile,
            .maxObstacles = kMaxObstacles};
}

void TileBaker::Bake(dtTileCache& cache) const {
    for (int z = 0; z < m_tileCount.y; ++z) {
        for (int x = 0; x < m_tileCount.x; ++x)
            BakeTile(cache, {x, z});
    }
}

void TileBaker::BakeTile(dtTileCache& cache, Vec2Int tile) const {
    const int radius = RoundToInt(m_geometry.agentRadius / kCellSize);
    // The border lets a tile see its neighbors' ground. Without it, the erosion would take the
    // tile's rim for the edge of the ground and leave gaps between tiles. A radius of 2 cells
    // gives a border of 4, so the field is 8 cells wider than the tile.
    const int border = radius + 2;
    const int cells = kCellsPerTile + 2 * border;
    const Vec3 min = m_origin + Vec3(tile.x * kCellsPerTile - border, 0, tile.y * kCellsPerTile - border) * kCellSize;
    const Vec3 max = min + Vec3(float(cells) * kCellSize, 2 * kHeadroom, float(cells) * kCellSize);

    rcContext context(false);
    const Scratch<rcHeightfield> spans(rcAllocHeightfield(), rcFreeHeightField);
    const Scratch<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Scratch<rcHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
    rcCreateHeightfield(&context, *spans, cells, cells, &min.x, &max.x, kCellSize, kCellHeight);
    RasterizeFloors(context, m_geometry, *spans);
    // A tile without ground is no error; it just gets no layer.
    if (rcGetHeightFieldSpanCount(&context, *spans) == 0)
        return;
    rcBuildCompactHeightfield(&context, kHeadroomCells, kClimbCells, *spans, *field);
    // This must come before the walls are marked, or they would be widened by the radius twice.
    rcErodeWalkableArea(&context, radius, *field);
    MarkWalls(context, m_geometry, *field);

    // Strips the border again, so that the layers of neighboring tiles meet without overlapping.
    bool isBaked = rcBuildHeightfieldLayers(&context, *field, border, kHeadroomCells, *layers);
    // The first failure ends the loop, but layers added before it stay in the cache.
    for (int i = 0; isBaked && i < layers->nlayers; ++i)
        isBaked = AddLayer(cache, layers->layers[i], tile, i);
    if (!isBaked)
        Log::Error("The ground near ({:.0f}, {:.0f}) is too intricate for the navigation mesh.", min.x, min.z);
}

} // namespace Zorvik
