/*
 * Keeps the walkable ground as Detour tiles and answers path queries on it. The constructor lets a
 * TileBaker fill the tile cache and builds polygons from each layer; from then on Cut and Fill
 * queue changes that Rebuild carries over into the polygons. A path goes from Nearest, which finds
 * a polygon for each end, through FindRoute to Corners. The last two write into buffers that the
 * whole mesh shares, so even const queries overwrite earlier results and must not run at the same
 * time.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/base/Log.h"
#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <stdexcept>
#include <utility>

namespace Zorvik {
namespace {

/// One less than a crowd's corridor holds.
constexpr int kMaxRouteLength = 255;
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPolygonsPerTile = 512;
/// The tile cache forgets what exceeds 64 tiles in one rebuild, and a hole of this size touches four at most.
constexpr float kMaxHoleExtent = TileBaker::kTileSize / 3;
// At four tiles a hole, 16 changes make the 64 tiles that the cache can remember.
constexpr int kMaxChangesPerRebuild = 16;

/// The grids are small enough to keep as they are.
struct PlainCopy final : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return size; }
    dtStatus compress(const unsigned char* from, int size, unsigned char* to, int, int* written) override {
        std::copy_n(from, size, to);
        *written = size;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* from, int size, unsigned char* to, int room, int* written) override {
        return compress(from, size, to, room, written);
    }
};

// The default filter passes over polygons whose flags are zero, so without this no query would
// find any ground.
struct AllWalkable final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* mesh, unsigned char*, unsigned short* flags) override {
        std::fill_n(flags, mesh->polyCount, 1);
    }
};

} // namespace

struct NavigationMesh::Tiles {
    dtTileCacheAlloc allocator;
    PlainCopy compressor;
    AllWalkable process;
    dtTileCache cache;
    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, kMaxRouteLength> route{};
    std::array<Vec3, kMaxRouteLength> corners{};
};

NavigationMesh::NavigationMesh(const NavigationGeometry& geometry)
    : m_tiles(std::make_unique<Tiles>()), m_height(geometry.height), m_agentRadius(geometry.agentRadius) {
    const TileBaker baker(geometry);
    const dtTileCacheParams cache = baker.CacheParameters();
    // Both grids need the same origin and tile size, because a tile's column and row in the cache
    // also place it in the mesh.
    const dtNavMeshParams mesh{.orig = {cache.orig[0], cache.orig[1], cache.orig[2]},
                               .tileWidth = TileBaker::kTileSize,
                               .tileHeight = TileBaker::kTileSize,
                               .maxTiles = cache.maxTiles,
                               .maxPolys = kMaxPolygonsPerTile};
    // Detour fails when a polygon's 32-bit id runs out of bits: 512 polygons take 9 and the salt
    // at least 10, which leaves 13, or 8192 tiles.
    if (dtStatusFailed(m_tiles->cache.init(&cache, &m_tiles->allocator, &m_tiles->compressor, &m_tiles->process)) ||
        dtStatusFailed(Polygons().init(&mesh)) || dtStatusFailed(Query().init(&Polygons(), kMaxSearchNodes)))
        throw std::runtime_error("The ground is too large for a navigation mesh.");

    baker.Bake(m_tiles->cache);
    for (int i = 0; i < m_tiles->cache.getTileCount(); ++i) {
        const dtCompressedTile* tile = m_tiles->cache.getTile(i);
        // The count covers free slots too, and those have no header. A tile that fails leaves a
        // gap; the rest are still built.
        if (tile->header &&
            dtStatusFailed(m_tiles->cache.buildNavMeshTile(m_tiles->cache.getTileRef(tile), &Polygons())))
            Log::Error("The navigation mesh near ({:.0f}, {:.0f}) could not be built.", tile->header->bmin[0],
                       tile->header->bmin[2]);
    }
}

NavigationMesh::~NavigationMesh() = default;

dtNavMesh& NavigationMesh::Polygons() const {
    return m_tiles->polygons;
}

dtNavMeshQuery& NavigationMesh::Query() const {
    return m_tiles->query;
}

const dtQueryFilter& NavigationMesh::Filter() const {
    return m_tiles->filter;
}

std::optional<MeshPoint> NavigationMesh::Nearest(Vec3 point, float maxDistance) const {
    point.y = m_height;
    if (!std::isfinite(point.x + point.z))
        return std::nullopt;
    // Most points are on the mesh or just off it, and a narrow search is much cheaper.
    for (const float step : {0.01f, 1.5f, maxDistance}) {
        const float reach = std::min(step, maxDistance);
        const Vec3 extents(reach, TileBaker::kHeadroom, reach);
        MeshPoint nearest;
        Query().findNearestPoly(&point.x, &extents.x, &Filter(), &nearest.polygon, &nearest.position.x);
        nearest.position.y = m_height;
        // The search covers a box, whose corners lie 1.41 times the reach away; this check makes
        // it a circle. Both heights are equal by now, so just the distance along the ground
        // counts.
        if (nearest.polygon != 0 && glm::distance(nearest.position, point) <= reach)
            return nearest;
    }
    return std::nullopt;
}

NavigationMesh::Route NavigationMesh::FindRoute(const MeshPoint& from, const MeshPoint& to) const {
    dtPolyRef* polygons = m_tiles->route.data();
    int count = 0;
    // A search goes by the middles of edges and can miss the straight way across open ground.
    float reached = 0;
    Vec3 wallNormal;
    Query().raycast(from.polygon, &from.position.x, &to.position.x, &Filter(), &reached, &wallNormal.x, polygons,
                    &count, kMaxRouteLength);
    // A ray that a wall stops, or that fills the buffer, ends in another polygon, and then the
    // full search replaces its result.
    if (count == 0 || polygons[count - 1] != to.polygon)
        Query().findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &Filter(), polygons, &count,
                         kMaxRouteLength);
    if (count == 0)
        return {};

    Route route{{polygons, size_t(count)}, to.position, PathStatus::Complete};
    // The search leads as near as it can when the goal is cut off. A route of more than 255
    // polygons is cut short and counts as partial too.
    if (route.polygons.back() != to.polygon) {
        route.status = PathStatus::Partial;
        Query().closestPointOnPolyBoundary(route.polygons.back(), &to.position.x, &route.end.x);
        route.end.y = m_height;
    }
    return route;
}

std::span<const Vec3> NavigationMesh::Corners(Vec3 from, Vec3 to, std::span<const uint32_t> polygons) const {
    int count = 0;
    Query().findStraightPath(&from.x, &to.x, polygons.data(), int(polygons.size()), &m_tiles->corners[0].x, nullptr,
                             nullptr, &count, int(m_tiles->corners.size()));
    return {m_tiles->corners.data(), size_t(count)};
}

NavigationPath NavigationMesh::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<MeshPoint> start = Nearest(from);
    const std::optional<MeshPoint> end = Nearest(to);
    const Route route = start && end ? FindRoute(*start, *end) : Route();
    if (route.status == PathStatus::Invalid)
        return {};
    const std::span<const Vec3> corners = Corners(start->position, route.end, route.polygons);
    return {route.status, {corners.begin(), corners.end()}};
}

bool NavigationMesh::CanWalk(Vec3 from, Vec3 to, float tolerance) const {
    const std::optional<MeshPoint> start = Nearest(from);
    // The start may be up to kSnapDistance off the mesh, but the end no more than the tolerance.
    const std::optional<MeshPoint> end = Nearest(to, tolerance);
    return start && end && FindRoute(*start, *end).status == PathStatus::Complete;
}

std::vector<uint32_t> NavigationMesh::Cut(const Footprint& footprint) {
    std::vector<uint32_t> holes;
    if (footprint.IsEmpty())
        return holes;
    const Vec2 extents = footprint.extents + m_agentRadius;
    // A piece of the largest size, turned by 45 degrees, is 0.94 tiles across and so touches at
    // most two tiles each way. Extents of 0.9 and 0.2 tiles give 3 by 1 pieces.
    const Vec2Int pieces(glm::ceil(extents / kMaxHoleExtent));
    const Vec2 piece = extents / Vec2(pieces);
    for (int i = 0; i < pieces.x * pieces.y; ++i) {
        // The odd factors pick the middles of the pieces: three with a half-extent of 0.3 in an
        // extent of 0.9 lie at -0.6, 0 and 0.6.
        Vec3 center = footprint.PointAt(piece * Vec2(2 * (i % pieces.x) + 1, 2 * (i / pieces.x) + 1) - extents);
        center.y = m_height;
        // A cylinder is placed by its bottom, a box by its center.
        const Vec3 base = center - kUp * TileBaker::kHeadroom;
        const Vec3 box(piece.x, TileBaker::kHeadroom, piece.y);
        dtObstacleRef hole = 0;
        // A circle too large for one hole is cut as the square around it.
        if (footprint.isRound && pieces.x == 1)
            m_tiles->cache.addObstacle(&base.x, piece.x, 2 * TileBaker::kHeadroom, &hole);
        else
            m_tiles->cache.addBoxObstacle(&center.x, &box.x, footprint.yaw * kDegToRad, &hole);
        if (hole == 0) {
            Log::Error("The navigation mesh has no room for another obstacle.");
            break;
        }
        holes.push_back(hole);
        // This can rebuild halfway through a footprint, so polygons found before a cut may be gone
        // after it.
        CountChange();
    }
    return holes;
}

void NavigationMesh::Fill(std::span<const uint32_t> holes) {
    for (const dtObstacleRef hole : holes) {
        m_tiles->cache.removeObstacle(hole);
        CountChange();
    }
}

void NavigationMesh::CountChange() {
    if (++m_changeCount == kMaxChangesPerRebuild)
        Rebuild();
}

void NavigationMesh::Rebuild() {
    // With nothing queued the revision stays, and polygons found earlier remain good.
    if (std::exchange(m_changeCount, 0) == 0)
        return;
    ++m_revision;
    for (bool isDone = false; !isDone;) {
        // Each update rebuilds at most one tile. One that fails has left the queue as well, so the
        // loop still ends.
        if (dtStatusFailed(m_tiles->cache.update(0, &Polygons(), &isDone)))
            Log::Error("A tile of the navigation mesh could not be rebuilt.");
    }
}

} // namespace Zorvik
