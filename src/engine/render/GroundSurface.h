#pragma once

#include "engine/render/Ground.h"
#include "engine/render/ShadowMask.h"

namespace Zorvik {

/// The textures and triangles of a ground. It is made in square tiles, each as it comes into sight, and a tile is
/// made again when a patch or a shadow on it changes.
class GroundSurface {
public:
    explicit GroundSurface(Ground& ground);

    const Rect& area() const { return m_area; }
    void Prepare(const View& view, bool isStill);
    void Draw(const View& view);
    void InvalidateShadows(const Rect& area);

private:
    /// Each has a shader that does no more than it needs.
    enum CellKind { kLand, kShore, kWater, kCellKindCount };

    struct Tile {
        Vec2Int place{0};
        Bounds bounds;
        bool isPainted = false;
        bool isShaded = false;
        /// The count of preparations at which its shadows went out of date.
        std::optional<int> staleSince;
        /// Metres from the ground's corner, with how far down the bank in y.
        std::vector<Vec3> points;
        std::array<std::vector<uint32_t>, kCellKindCount> triangles;
    };

    /// The pixels of a tile's paint and shore, with one of the neighbours' around it.
    struct Painting {
        Tile* tile = nullptr;
        Vec2Int first{0};
        Vec2Int size{0};
        std::vector<Bitmap::Pixel> paint;
        std::vector<float> shore;
    };

    Rect AreaOf(const Tile& tile) const;
    /// A corner of the grid, in metres from the ground's own; those on the rim are pushed out to the horizon.
    Vec2 Stretched(Vec2Int corner) const;
    void TrackPatches();
    void InvalidatePaint(const GroundArea& patch);
    void Paint(Tile& tile);
    /// Paints the tiles side by side on the processor's cores, and uploads them in order.
    void Paint(std::span<Tile* const> tiles);
    Painting StartPainting(Tile& tile) const;
    /// Fills rows `from` to `to` of the painting, counted from its first.
    void PaintRows(const Ground& ground, Painting& painting, int from, int to) const;
    void Upload(const Painting& painting);
    void BuildTriangles(Tile& tile) const;
    /// Covers a square of cells, halving it where it is not level or holds a shore. `inland` is each corner's distance
    /// from the water.
    static void AddSquare(Tile& tile, std::span<const float> inland, Vec2Int corner, int side);
    void Shade(Tile& tile);
    /// Does one job that could wait, so that no frame has many: a stale shadow, or a tile about to come into sight.
    void WorkAhead(const View& view);

    Ref<Ground> m_ground;
    Rect m_area;
    Vec2Int m_tileCount;
    std::vector<Tile> m_tiles;
    std::vector<size_t> m_visibleTiles;
    std::vector<Tile*> m_unpainted;
    /// As they are painted now.
    std::vector<GroundArea> m_patches;
    int m_preparations = 0;

    Texture m_paint;
    Texture m_shore;
    ShadowMask m_shadows;
    GpuMesh m_mesh;
    std::vector<Vec3> m_points;
    std::vector<uint32_t> m_indices;
};

} // namespace Zorvik
