/*
 * Keeps a ground as a grid of square tiles that share one paint texture, one shore texture and one
 * shadow mask, and makes each tile's triangles, pixels and shadows when it is needed. Prepare
 * notes changed patches, lists the tiles in sight and completes those, then may spend what is left
 * of a frame on one waiting job. Draw shows the tiles that the last Prepare listed, so Prepare
 * must come first. The flags on each tile carry the state between frames: invalidating clears or
 * dates them, and a later Prepare acts on them.
 */
#include "engine/render/GroundSurface.h"

#include "engine/render/Lighting.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

#include <atomic>
#include <thread>

namespace Zorvik {
namespace {

/// In metres, which are also its cells.
constexpr int kTileSide = 8;
/// Corners of cells along a tile's side.
constexpr int kRow = kTileSide + 1;
// A tile is therefore 64 pixels wide, before the border that StartPainting adds.
constexpr int kPixelsPerMetre = 8;
// Metres by which corners on the rim are pushed outward.
constexpr float kHorizon = 150;
/// A cell whose corners are all this far from the waterline has none of it, nor any wet sand.
constexpr float kShoreCellReach = 0.9f;
// Metres around a patch within which it may change pixels. InvalidatePaint and PaintRows share it,
// so a tile that is repainted for a patch also takes that patch into account.
constexpr float kPatchReach = 2;
/// Metres out of sight at which a tile is got ready.
constexpr float kLookAhead = 1.5f;
/// Metres by which a large square overlaps its neighbours, whose corners lie on its edges, so that no crack shows.
constexpr float kSeamOverlap = 0.002f;
/// Rows of pixels that a thread paints at a time, and the most threads that paint.
constexpr int kRowsPerJob = 17;
// This counts the calling thread, so at most seven are started.
constexpr unsigned kMostPainters = 8;

// Packs a sample into four channels: the distances to sand and soil, then a broad and a fine
// noise. A distance of -1 m becomes 0, the edge 0.5 and 1 m becomes 1.
Bitmap::Pixel PaintPixel(const GroundSample& sample, Vec2 point) {
    // 0.8 and 0.6 make a pure rotation, as their squares add up to 1. Turning the noise and
    // offsetting it by 7 and 19 keeps the patterns from lining up.
    const Vec2 slanted(point.x * 0.8f + point.y * 0.6f, point.y * 0.8f - point.x * 0.6f);
    const float broad = GroundNoise(slanted * 0.33f) * 0.7f + GroundNoise(point * 0.9f + 7.0f) * 0.3f;
    return {ToUnitByte(sample.sand * 0.5f + 0.5f), ToUnitByte(sample.soil * 0.5f + 0.5f), ToUnitByte(broad),
            ToUnitByte(GroundNoise(slanted * 1.1f + 19.0f))};
}

} // namespace

// The tile count is rounded up, so an area 96 m wide gets 12 tiles and 768 pixels, and one of 97 m
// gets 13 tiles. The initialisers build on each other, which ties them to the order of the members
// in the class.
GroundSurface::GroundSurface(Ground& ground)
    : m_ground(ground), m_area(ground.WorldArea()), m_tileCount(glm::ceil(m_area.Size() / float(kTileSide))),
      m_paint(m_tileCount * kTileSide * kPixelsPerMetre), m_shore(m_paint.size(), {TextureFormat::HalfFloat}),
      m_shadows(m_area.min, m_tileCount, kTileSide), m_mesh(sizeof(Vec3), {{0, 3, 0}}) {
    const float height = ground.GetTransform().Position().y;
    // Tiles are stored row by row. The vector does not grow after this, so pointers and indices
    // into it stay good.
    for (int i = 0; i < m_tileCount.x * m_tileCount.y; ++i) {
        Tile& tile = m_tiles.emplace_back();
        tile.place = {i % m_tileCount.x, i / m_tileCount.x};
        const Vec2 min = m_area.min + Stretched(tile.place * kTileSide);
        const Vec2 max = m_area.min + Stretched((tile.place + 1) * kTileSide);
        // The box used for visibility has the stretched corners, so a rim tile still counts as
        // seen when only its far part is in view.
        tile.bounds = {{min.x, height - 1, min.y}, {max.x, height, max.y}};
    }
}

// The tile's true square, without the stretch to the horizon. Paint and shadows go by this one.
Rect GroundSurface::AreaOf(const Tile& tile) const {
    return {m_area.min + Vec2(tile.place * kTileSide), m_area.min + Vec2((tile.place + 1) * kTileSide)};
}

// For 12 tiles a side the corners run from 0 to 96: (0, 40) becomes (-150, 40) and (96, 96)
// becomes (246, 246), while inner corners stay put.
Vec2 GroundSurface::Stretched(Vec2Int corner) const {
    const Vec2 outward = Vec2(glm::equal(corner, m_tileCount * kTileSide)) - Vec2(glm::equal(corner, Vec2Int(0)));
    return Vec2(corner) + outward * kHorizon;
}

void GroundSurface::InvalidateShadows(const Rect& area) {
    for (Tile& tile : m_tiles) {
        // A tile that is stale already keeps its first date. Otherwise one that is invalidated
        // every frame would look fresh each time and could wait forever in WorkAhead.
        if (!tile.staleSince && AreaOf(tile).Overlaps(area))
            tile.staleSince = m_preparations;
    }
}

// Only clears flags; the painting waits until Prepare finds the tile in sight or about to be.
void GroundSurface::InvalidatePaint(const GroundArea& patch) {
    if (patch.paint == GroundPaint::None)
        return;
    const Rect reach{patch.region.bounds().min - kPatchReach, patch.region.bounds().max + kPatchReach};
    for (Tile& tile : m_tiles)
        tile.isPainted &= !AreaOf(tile).Overlaps(reach);
}

// Compares the patches with those last painted and invalidates the ground under the differences.
// It has to run before Prepare collects unpainted tiles, and it refreshes the list that PaintRows
// reads.
void GroundSurface::TrackPatches() {
    const std::vector<Ref<GroundPatch>>& patches = RenderScene::Get().patches;
    const auto areaOf = [](const Ref<GroundPatch>& patch) -> const GroundArea& { return patch->Area(); };
    if (std::ranges::equal(patches, m_patches, {}, areaOf))
        return;
    // Each area that is found again is struck off the old list. If A and B become A and a moved B,
    // the new B is not found and invalidates its place, and the old B is left over and invalidates
    // the place it came from.
    std::vector<GroundArea> before = std::exchange(m_patches, {});
    for (const Ref<GroundPatch>& patch : patches) {
        if (!RemoveFirst(before, m_patches.emplace_back(patch->Area())))
            InvalidatePaint(patch->Area());
    }
    for (const GroundArea& gone : before)
        InvalidatePaint(gone);
}

// When still, everything in sight is brought up to date at once. Otherwise a stale shadow stays on
// show until WorkAhead gets to it, but a tile that was never painted or shaded is not put off.
void GroundSurface::Prepare(const View& view, bool isStill) {
    ++m_preparations;
    TrackPatches();
    m_visibleTiles.clear();
    m_unpainted.clear();
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        Tile& tile = m_tiles[i];
        if (!view.frustum.Sees(tile.bounds))
            continue;
        m_visibleTiles.push_back(i);
        // Triangles are built once and kept. They come from Ground::Sample, which leaves patches
        // out, so a changed patch needs new paint but no new triangles.
        if (tile.points.empty())
            BuildTriangles(tile);
        if (!tile.isPainted)
            m_unpainted.push_back(&tile);
    }
    // Many come into sight at once only at the start, or after a jump.
    Paint(m_unpainted);
    bool hasShaded = false;
    for (const size_t index : m_visibleTiles) {
        Tile& tile = m_tiles[index];
        if (!tile.isShaded || (isStill && tile.staleSince)) {
            Shade(tile);
            hasShaded = true;
        }
    }
    // A frame that has already shaded a tile takes on no further work.
    if (!hasShaded && !isStill)
        WorkAhead(view);
}

void GroundSurface::WorkAhead(const View& view) {
    Tile* stalest = nullptr;
    for (const size_t index : m_visibleTiles) {
        Tile& tile = m_tiles[index];
        // The smallest date has waited longest.
        if (tile.staleSince && (!stalest || tile.staleSince < stalest->staleSince))
            stalest = &tile;
    }
    // Something in sight may be changing all the time, so the tiles around get every other frame.
    const auto isComing = [&](const Tile& tile) {
        // Prepare has just finished the tiles in sight, so this finds only tiles outside the view.
        // Each takes two turns, one to paint and one to shade.
        return (!tile.isPainted || !tile.isShaded) && view.frustum.Sees(tile.bounds.Grown(kLookAhead));
    };
    const auto coming = std::ranges::find_if(m_tiles, isComing);
    if (coming != m_tiles.end() && (!stalest || m_preparations % 2 == 0))
        coming->isPainted ? Shade(*coming) : Paint(*coming);
    else if (stalest)
        Shade(*stalest);
}

void GroundSurface::Shade(Tile& tile) {
    m_shadows.Redraw(tile.place);
    tile.isShaded = true;
    tile.staleSince.reset();
}

void GroundSurface::Paint(Tile& tile) {
    Tile* const tiles[] = {&tile};
    Paint(tiles);
}

// Works in three steps: set up all the buffers, fill them on several threads, then upload from the
// calling thread once all have joined.
void GroundSurface::Paint(std::span<Tile* const> tiles) {
    if (tiles.empty())
        return;
    std::vector<Painting> paintings;
    struct Job {
        Painting* painting;
        int from;
        int to;
    };
    std::vector<Job> jobs;
    for (Tile* const tile : tiles)
        paintings.push_back(StartPainting(*tile));
    // Jobs point into the vector of paintings, so they are made only after it has stopped growing.
    // A painting of 66 rows gives jobs of 17, 17, 17 and 15 rows.
    for (Painting& painting : paintings) {
        for (int row = 0; row < painting.size.y; row += kRowsPerJob)
            jobs.push_back({&painting, row, std::min(row + kRowsPerJob, painting.size.y)});
    }

    // Each pixel depends on nothing but its place, so the rows can be painted in any order.
    const Ground& ground = *m_ground;
    // Each increment hands out a different job, so no two threads write the same rows, and a
    // thread stops when the number runs past the end.
    std::atomic<size_t> next = 0;
    const auto paint = [&] {
        for (size_t job = next++; job < jobs.size(); job = next++)
            PaintRows(ground, *jobs[job].painting, jobs[job].from, jobs[job].to);
    };
    // The count of cores may be reported as 0, hence the 1. The calling thread paints too and is
    // taken off: 16 cores and 4 jobs give 3 helpers. There is at least one job here, so the
    // subtraction cannot wrap.
    const size_t helpers =
        std::min<size_t>(std::min(std::max(std::thread::hardware_concurrency(), 1u), kMostPainters), jobs.size()) - 1;
    std::vector<std::thread> painters;
    for (size_t i = 0; i < helpers; ++i)
        painters.emplace_back(paint);
    paint();
    // The threads use local variables of this function and fill the buffers uploaded next, so they
    // must all end first.
    for (std::thread& painter : painters)
        painter.join();

    for (const Painting& painting : paintings)
        Upload(painting);
}

GroundSurface::Painting GroundSurface::StartPainting(Tile& tile) const {
    // One pixel of the neighbours too, which filtering reads at the tile's edge.
    const Vec2Int first = glm::max(tile.place * kTileSide * kPixelsPerMetre - 1, 0);
    // With 768 pixels a side, tile 0 covers pixels 0 to 64, tile 1 covers 63 to 128 and tile 11
    // covers 703 to 767: the border is cut off at the rim of the texture.
    const Vec2Int end = glm::min((tile.place + 1) * kTileSide * kPixelsPerMetre + 1, m_paint.size());
    const Vec2Int size = end - first;
    return {&tile, first, size, std::vector<Bitmap::Pixel>(size_t(size.x * size.y)),
            std::vector<float>(size_t(size.x * size.y))};
}

// Runs on several threads at once, so it may only read the shared members and write to its own
// rows.
void GroundSurface::PaintRows(const Ground& ground, Painting& painting, int from, int to) const {
    const Rect near{AreaOf(*painting.tile).min - kPatchReach, AreaOf(*painting.tile).max + kPatchReach};
    std::vector<const GroundArea*> patches;
    for (const GroundArea& patch : m_patches) {
        // The patches keep their order in the list, and later ones are laid over earlier ones.
        if (patch.paint != GroundPaint::None && patch.region.bounds().Overlaps(near))
            patches.push_back(&patch);
    }
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < painting.size.x; ++x) {
            // The half takes the middle of the pixel: the first lies 0.0625 m in from the corner.
            const Vec2 point = m_area.min + (Vec2(painting.first + Vec2Int(x, y)) + 0.5f) / float(kPixelsPerMetre);
            GroundSample sample = ground.Sample({point.x, 0, point.y});
            for (const GroundArea* patch : patches)
                PaintOver(sample, *patch, point);
            const auto pixel = size_t(y * painting.size.x + x);
            painting.paint[pixel] = PaintPixel(sample, point);
            // The sign is turned, so the shore texture is positive in the water and negative on
            // land, in metres.
            painting.shore[pixel] = -sample.water;
        }
    }
}

void GroundSurface::Upload(const Painting& painting) {
    m_paint.Upload(painting.first, painting.size, painting.paint.data());
    m_shore.Upload(painting.first, painting.size, painting.shore.data());
    painting.tile->isPainted = true;
}

// Samples the 9 by 9 corners of the tile's cells, then covers the tile with squares. These corners
// must come first in the points, because AddSquare finds a corner's point and its distance by the
// same index.
void GroundSurface::BuildTriangles(Tile& tile) const {
    std::array<float, kRow * kRow> inland{};
    for (uint32_t i = 0; i < inland.size(); ++i) {
        const Vec2Int corner = tile.place * kTileSide + Vec2Int(i % kRow, i / kRow);
        const GroundSample sample =
            m_ground->Sample({m_area.min.x + float(corner.x), 0, m_area.min.y + float(corner.y)});
        inland[i] = sample.water;
        // Only the position is stretched. The sample is taken at the unstretched corner, so the
        // rim's slope carries on to the horizon.
        const Vec2 point = Stretched(corner);
        tile.points.emplace_back(point.x, sample.Descent(), point.y);
    }
    AddSquare(tile, inland, {0, 0}, kTileSide);
}

// A software rasteriser shades the pixels along every edge twice, so level ground gets the fewest edges it can.
void GroundSurface::AddSquare(Tile& tile, std::span<const float> inland, Vec2Int corner, int side) {
    const auto indexOf = [corner](int x, int y) { return uint32_t((corner.y + y) * kRow + corner.x + x); };
    // Every corner within the square is looked at, not just the outer four, so a narrow river
    // through the middle is noticed.
    float least = std::numeric_limits<float>::max();
    float most = -least;
    bool isLevel = true;
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x) {
            least = std::min(least, inland[indexOf(x, y)]);
            most = std::max(most, inland[indexOf(x, y)]);
            isLevel &= tile.points[indexOf(x, y)].y == tile.points[indexOf(0, 0)].y;
        }
    }
    // Distances from 1.2 to 5 make land, from -3 to -1 water, and from -0.3 to 2 a shore.
    const CellKind kind = least > kShoreCellReach ? kLand : most < -kShoreCellReach ? kWater : kShore;
    // The side goes 8, 4, 2, 1, which needs a tile side that is a power of two. A single cell is
    // added as it is, even if it slopes.
    if (side > 1 && (kind == kShore || !isLevel)) {
        for (const Vec2Int quarter : {Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(1, 1)})
            AddSquare(tile, inland, corner + quarter * (side / 2), side / 2);
        return;
    }

    const auto first = uint32_t(tile.points.size());
    for (const Vec2Int step : {Vec2Int(0, 0), Vec2Int(0, 1), Vec2Int(1, 1), Vec2Int(1, 0)}) {
        // Steps of 0 and 1 become -1 and 1, so each corner moves away from the middle. Single
        // cells are not enlarged.
        const Vec2 outward = Vec2(step * 2 - 1) * (side > 1 ? kSeamOverlap : 0);
        tile.points.push_back(tile.points[indexOf(step.x * side, step.y * side)] + Vec3(outward.x, 0, outward.y));
    }
    // These indices count from the tile's own first point; Draw shifts them.
    for (const uint32_t point : {0, 1, 2, 0, 2, 3})
        tile.triangles[kind].push_back(first + point);
}

// Joins the visible tiles into one mesh with the indices sorted by kind, so that each kind takes a
// single draw call.
void GroundSurface::Draw(const View& view) {
    m_points.clear();
    m_indices.clear();
    for (const size_t index : m_visibleTiles)
        m_points.insert(m_points.end(), m_tiles[index].points.begin(), m_tiles[index].points.end());
    std::array<size_t, kCellKindCount + 1> starts{};
    for (int kind = 0; kind < kCellKindCount; ++kind) {
        // The points are shared by all kinds, so the offset starts again for each. If the first
        // tile has 85 points, the second tile's indices are raised by 85.
        uint32_t firstPoint = 0;
        for (const size_t index : m_visibleTiles) {
            for (const uint32_t point : m_tiles[index].triangles[kind])
                m_indices.push_back(firstPoint + point);
            firstPoint += uint32_t(m_tiles[index].points.size());
        }
        // With 12 land indices, 6 shore and no water, the starts are 0, 12, 18 and 18, and the
        // empty last range is skipped below.
        starts[kind + 1] = m_indices.size();
    }
    m_mesh.SetVertices(m_points);
    m_mesh.SetIndices(m_indices);

    const Vec3 corner(m_area.min.x, m_ground->GetTransform().Position().y, m_area.min.y);
    // About where the middle of the view meets the ground: from 12 m up with a forward y of -0.6
    // it is 20 m along. The 0.3 keeps a level view from dividing by zero and caps the distance at
    // 40 m here.
    const Vec3 lookedAt =
        view.position + view.forward * ((view.position.y - corner.y) / std::max(-view.forward.y, 0.3f));
    const GroundColors& colors = m_ground->colors;
    // These units must match the numbers given to u_shore and u_shadow below.
    m_shore.Bind(2);
    m_shadows.texture().Bind(1);
    m_paint.Bind(0);
    Gpu::SetState({.depthTest = true, .depthWrite = true});
    constexpr std::string_view kDefines[kCellKindCount] = {"LAND", "LAND WATER", "WATER"};
    for (int kind = 0; kind < kCellKindCount; ++kind) {
        if (starts[kind] == starts[kind + 1])
            continue;
        const Shader& shader = UseWorldShader("ground", kDefines[kind], view);
        shader.Set("u_shadow", 1);
        shader.Set("u_shore", 2);
        shader.Set("u_corner", corner);
        // The size of the whole grid, which the textures cover, and not of the area, which may be
        // smaller.
        shader.Set("u_size", Vec2(m_tileCount * kTileSide));
        shader.Set("u_blur", std::max(view.MetresPerPixel(lookedAt) * 0.8f, 0.01f));
        shader.Set("u_grass", Vec3(colors.grass.ToVec4()));
        shader.Set("u_darkGrass", Vec3(colors.darkGrass.ToVec4()));
        shader.Set("u_sand", Vec3(colors.sand.ToVec4()));
        shader.Set("u_soil", Vec3(colors.soil.ToVec4()));
        shader.Set("u_shallow", Vec3(colors.shallow.ToVec4()));
        shader.Set("u_deep", Vec3(colors.deep.ToVec4()));
        m_mesh.Draw(starts[kind], starts[kind + 1] - starts[kind]);
    }
}

} // namespace Zorvik
