#pragma once

#include "engine/navigation/Footprint.h"
#include "engine/navigation/NavigationPath.h"

#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Zorvik {

/// What a navigation mesh is built from.
struct NavigationGeometry {
    /// Three corners for each triangle of the floors.
    std::vector<Vec3> floors;
    std::vector<Footprint> walls;
    float height = 0;
    float agentRadius = 0;
};

/// A point of the mesh and the polygon that it lies in.
struct MeshPoint {
    Vec3 position;
    uint32_t polygon = 0;
};

/// The flat ground that agents can stand on, in tiles that are rebuilt when holes are cut or filled.
class NavigationMesh {
public:
    /// A point further from the mesh than this is not moved onto it.
    static constexpr float kSnapDistance = 8;

    /// The polygons that a path leads through.
    struct Route {
        /// Good until the next query.
        std::span<const uint32_t> polygons;
        Vec3 end;
        PathStatus status = PathStatus::Invalid;
    };

    explicit NavigationMesh(const NavigationGeometry& geometry);
    ~NavigationMesh();

    std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance = kSnapDistance) const;
    NavigationPath FindPath(Vec3 from, Vec3 to) const;
    /// Whether someone starting near `from` can get to within `tolerance` of `to`.
    bool CanWalk(Vec3 from, Vec3 to, float tolerance = 0.25f) const;

    Route FindRoute(const MeshPoint& from, const MeshPoint& to) const;
    /// The straightest line through the polygons, both ends included. Good until the next query.
    std::span<const Vec3> Corners(Vec3 from, Vec3 to, std::span<const uint32_t> polygons) const;

    /// Cuts out a footprint and the agents' radius around it. Returns what `Fill` takes to undo that.
    std::vector<uint32_t> Cut(const Footprint& footprint);
    void Fill(std::span<const uint32_t> holes);
    /// Makes the cuts and fills take effect.
    void Rebuild();
    /// Changes with each rebuild; polygons from before may be gone.
    int Revision() const { return m_revision; }
    float Height() const { return m_height; }

private:
    friend class Crowd;
    friend class CrowdWalker;
    struct Tiles;

    dtNavMesh& Polygons() const;
    dtNavMeshQuery& Query() const;
    const dtQueryFilter& Filter() const;
    void CountChange();

    std::unique_ptr<Tiles> m_tiles;
    float m_height;
    float m_agentRadius;
    int m_changeCount = 0;
    int m_revision = 0;
};

} // namespace Zorvik
