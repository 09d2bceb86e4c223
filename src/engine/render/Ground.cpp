/*
 * Works out what covers the ground at a point and manages the surface that shows it. Water, sand
 * and soil are each held as a signed distance, negative inside, and areas are painted over one
 * another in order by joining and cutting these distances. `OnLink` builds the list of areas from
 * the collider and then the authored ones, and `Sample` walks through it. For drawing, `Prepare`
 * must come before `Draw`, because it creates the `GroundSurface`. Grounds and patches list
 * themselves in the `RenderScene` while enabled.
 */
#include "engine/render/Ground.h"

#include "engine/content/Content.h"
#include "engine/physics/GroundCollider.h"
#include "engine/render/GroundSurface.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Transform.h"

namespace Zorvik {
namespace {

/// Metres beyond which a distance no longer shows.
constexpr float kPaintReach = 1.6f;
// Water distances are held between minus and plus this value, so shores farther away make no
// difference.
constexpr float kShoreReach = 4;
constexpr float kJoinRadius = 0.6f;
constexpr float kLargestSide = 200;
/// Between the edge of the walkable ground and the waterline.
constexpr float kUnwalkedBank = 0.8f;

// Gives a cell the same value from 0 to just below 1 on every run. Unsigned arithmetic wraps by
// definition, and the 24 bits kept fit a float exactly.
float Hash(Vec2Int cell) {
    uint32_t hash = uint32_t(cell.x) * 0x9E3779B1u ^ uint32_t(cell.y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    return float(hash >> 8) / float(1 << 24);
}

/// The union of two distances, with the crease between them filled in.
float Join(float a, float b) {
    // Distances at least 0.6 apart give the plain minimum. The fill is greatest where they are
    // equal: 1 and 1 give 1 - 0.36 / 2.4 = 0.85.
    const float overlap = std::max(kJoinRadius - std::abs(a - b), 0.0f);
    return std::min(a, b) - overlap * overlap / (4 * kJoinRadius);
}

// Taking a shape away is a union seen from outside, hence the two signs. A point 2 inside `from`
// and 1 inside `hole` gives -Join(2, -1) = 1, which is outside.
float Cut(float from, float hole) {
    return -Join(-from, hole);
}

} // namespace

float GroundNoise(Vec2 point) {
    // Rounding down, rather than towards zero, keeps cells equally large on both sides of the
    // origin.
    const Vec2Int cell(glm::floor(point));
    // Smoothing flattens the slope at cell borders, where straight blending would show creases.
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, point - Vec2(cell));
    return glm::mix(glm::mix(Hash(cell), Hash(cell + Vec2Int(1, 0)), t.x),
                    glm::mix(Hash(cell + Vec2Int(0, 1)), Hash(cell + 1), t.x), t.y);
}

// Changes the sample in place, so the order of calls matters: a later area covers the earlier
// ones.
void PaintOver(GroundSample& sample, const GroundArea& area, Vec2 point) {
    const bool isShore = area.paint == GroundPaint::Land || area.paint == GroundPaint::Water;
    const float reach = (isShore ? kShoreReach + area.beach : kPaintReach) + area.grow;
    const Rect& bounds = area.region.bounds();
    // Skips the costlier noise and distance for points too far away for the area to matter.
    if (!Rect{bounds.min - reach, bounds.max + reach}.Contains(point))
        return;

    // Two sizes of noise bend the edge by up to 0.15 + 0.05 = 0.2 metres either way at a wobble of
    // 1.
    const float stray = (GroundNoise(point * 0.55f) - 0.5f) * 0.3f + (GroundNoise(point * 1.7f) - 0.5f) * 0.1f;
    const float distance = area.region.Distance(point) - area.grow + stray * area.wobble;
    // The beach varies between 0.75 and 1.25 times its set width.
    const float beach = isShore ? area.beach * (0.75f + 0.5f * GroundNoise(point * 0.4f + 31.0f)) : 0;
    switch (area.paint) {
    case GroundPaint::Grass:
        sample.sand = Cut(sample.sand, distance);
        sample.soil = Cut(sample.soil, distance);
        break;
    case GroundPaint::Sand:
        sample.sand = Join(sample.sand, distance);
        sample.soil = Cut(sample.soil, distance);
        break;
    case GroundPaint::Soil:
        sample.soil = Join(sample.soil, distance);
        break;
    case GroundPaint::Land:
        sample.water = std::min(Cut(sample.water, distance), kShoreReach);
        // Sand is cut only deeper inland than the beach is wide: with a beach of 2, a point 3
        // metres inside loses its sand and one 1 metre inside keeps it.
        sample.sand = Cut(sample.sand, distance + beach);
        break;
    case GroundPaint::Water:
        sample.water = std::max(Join(sample.water, distance), -kShoreReach);
        // Here the beach lies outside the area, so sand reaches past the waterline by its width.
        sample.sand = Join(sample.sand, distance - beach);
        break;
    case GroundPaint::None:
        break;
    }
}

float GroundSample::Descent() const {
    // Gives 1 at the waterline and beyond, falling to 0 at `kBankWidth` inland.
    return Clamp01(1 - water / Ground::kBankWidth);
}

void GroundArea::Describe(Fields& fields) {
    fields.Required("paint", paint);
    region.Describe(fields);
    fields("beach", beach);
    fields("wobble", wobble);
    fields("grow", grow);
}

void GroundColors::Describe(Fields& fields) {
    fields("grass", grass);
    fields("darkGrass", darkGrass);
    fields("sand", sand);
    fields("soil", soil);
    fields("shallow", shallow);
    fields("deep", deep);
}

// Defaulted here because destroying `m_surface` needs the complete `GroundSurface`.
Ground::Ground() = default;
Ground::~Ground() = default;

void Ground::Describe(Fields& fields) {
    fields("size", m_size);
    fields("colors", colors);
    fields("beach", m_beach);
    fields("riverBeach", m_riverBeach);
    fields("areas", m_authoredAreas);
}

void Ground::Check(ContentCheck& check) {
    if (std::min(m_size.x, m_size.y) <= 0 || std::max(m_size.x, m_size.y) > kLargestSide)
        check.Error("a ground's sides are between 0 and 200 metres long");
    // Looks at the list that `OnLink` fills, so authored areas are covered only after linking.
    if (std::ranges::any_of(m_areas, [](const GroundArea& area) { return area.region.empty(); }))
        check.Error("an area of the ground has no line, polygon, circle or box");
}

void Ground::OnLink() {
    // Starting afresh keeps a repeated link from adding the areas twice.
    m_areas.clear();
    if (const Ref<GroundCollider> collider = GetComponent<GroundCollider>()) {
        // The collider outlines what can be walked on, so the land is grown by the bank. Holes are
        // shrunk by it below, which leaves the same strip between walkable ground and water.
        for (Outline& outline : collider->Outlines())
            m_areas.push_back({GroundPaint::Land, Region::Polygon(std::move(outline), 0), m_beach, 1, kUnwalkedBank});
        for (Outline& hole : collider->Holes())
            m_areas.push_back(
                {GroundPaint::Water, Region::Polygon(std::move(hole), 0), m_riverBeach, 1, -kUnwalkedBank});
    }
    // Authored areas come last and so paint over the collider's. The copy is built, not the
    // authored original.
    for (const GroundArea& area : m_authoredAreas)
        m_areas.emplace_back(area).region.Build();
}

GroundSample Ground::Sample(Vec3 point) const {
    // When land comes first, it is an island and everything around it starts as sea; otherwise the
    // ground starts dry.
    const bool isSea = !m_areas.empty() && m_areas.front().paint == GroundPaint::Land;
    const float open = isSea ? -kShoreReach : kShoreReach;
    GroundSample sample{open, kShoreReach, open};
    // Areas lie relative to the ground's position; its rotation and the point's height play no
    // part.
    const Vec3 local = point - GetTransform().Position();
    for (const GroundArea& area : m_areas)
        PaintOver(sample, area, {local.x, local.z});
    return sample;
}

Rect Ground::WorldArea() const {
    const Vec3 center = GetTransform().Position();
    // Clamping keeps the area usable even when the size fails `Check`.
    const Vec2 half = glm::clamp(m_size, 1.0f, kLargestSide) * 0.5f;
    return {Vec2(center.x, center.z) - half, Vec2(center.x, center.z) + half};
}

void Ground::Prepare(const View& view, bool isStill) {
    // Moving or resizing the ground changes its world area, and the surface is then built anew.
    if (!m_surface || m_surface->area() != WorldArea())
        m_surface = std::make_unique<GroundSurface>(*this);
    m_surface->Prepare(view, isStill);
}

void Ground::Draw(const View& view) {
    m_surface->Draw(view);
}

void Ground::InvalidateShadows(const Rect& area) {
    // Before the first `Prepare` there is no surface, and so nothing out of date.
    if (m_surface)
        m_surface->InvalidateShadows(area);
}

void Ground::OnEnable() {
    RenderScene::Get().grounds.emplace_back(this);
}

void Ground::OnDisable() {
    RemoveFirst(RenderScene::Get().grounds, this);
    // Dropping the surface means that a ground enabled again needs a new `Prepare` before `Draw`.
    m_surface = nullptr;
}

void GroundPatch::Describe(Fields& fields) {
    fields("paint", paint);
    fields("size", size);
    fields("round", round);
}

// Returns the patch's own area, which the next call may overwrite. The region is in world
// coordinates and is rebuilt only when the transform's revision differs, while the paint is taken
// afresh each time.
const GroundArea& GroundPatch::Area() {
    const Transform& transform = GetTransform();
    if (m_revision != transform.Revision()) {
        m_revision = transform.Revision();
        const Vec3 center = transform.Position();
        // Only the turn about the vertical axis counts, so a tilted patch still lies flat.
        m_area.region = Region::Rectangle({center.x, center.z}, size, transform.Euler().y, round);
    }
    m_area.paint = paint;
    return m_area;
}

void GroundPatch::OnEnable() {
    RenderScene::Get().patches.emplace_back(this);
}

void GroundPatch::OnDisable() {
    RemoveFirst(RenderScene::Get().patches, this);
}

} // namespace Zorvik
