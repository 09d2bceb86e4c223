/*
 * Plants scenery from a list of layers and hands it to the draw lists. The first call of Items
 * runs a Planter over the layers in order, keeps the outcome, and sorts it by place into cells
 * that hold indices into it. Submit culls by cell: large models are added one by one, while small
 * ones are merged into a single batch, rebuilt when the set of cells in view changes. Shadows go
 * item by item, and a flag notes whether the shadow mask has been told of this scenery.
 */
#include "engine/render/Scatter.h"

#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Shader.h"
#include "engine/render/View.h"
#include "engine/scene/World.h"

namespace Zorvik {
namespace {

constexpr float kCellSide = 3;
/// Models with no more triangles than this are merged.
constexpr int kSmallTriangleCount = 64;
// Compared with the height of the unscaled mesh, for models that leave the choice of a shadow
// open.
constexpr float kLowestWithShadow = 0.4f;
// Denser layers are held to this, so the squares of the grid stay at least 0.22 m wide.
constexpr float kLargestDensity = 20;
// A row with a smaller step is not planted at all; with a step of zero its loop would never end.
constexpr float kSmallestStep = 0.1f;

/// Turns layers into items. Points are the world's x and z.
class Planter {
public:
    explicit Planter(Vec3 origin);

    void Plant(const ScatterLayer& layer, uint64_t seed);

    std::vector<Scatter::Item> items;

private:
    void Strew(const ScatterLayer& layer);
    void PlantRow(const ScatterLayer& layer);
    bool Suits(const ScatterLayer& layer, Vec2 point) const;
    void Add(const ScatterLayer& layer, const Model& model, Vec2 point, float yaw);
    const Model& Pick(const ScatterLayer& layer) { return *layer.models[m_random.Range(0, int(layer.models.size()))]; }

    Vec2 m_origin;
    float m_height;
    // Null in a world without a ground; things then stand at the origin's height, and paint is not
    // tested.
    Ref<Ground> m_ground;
    // In world coordinates, unlike a layer's region, which is relative to the origin.
    std::vector<Region> m_clearings;
    // Kept from layer to layer, so that earlier layers hold off later ones.
    std::vector<Vec2> m_spacedPoints;
    RandomStream m_random;
};

// Of several grounds, the last that is not being destroyed is used. Patches clear the scenery even
// while they are inactive.
Planter::Planter(Vec3 origin) : m_origin(origin.x, origin.z), m_height(origin.y) {
    // A world on its way out may still be there.
    for (const Ref<Ground>& ground : RenderScene::Get().grounds) {
        if (!ground->GetObject().IsBeingDestroyed())
            m_ground = ground;
    }
    for (const Ref<GroundPatch>& patch : World::Get().FindAll<GroundPatch>(Inactive::Include)) {
        if (!patch->GetObject().IsBeingDestroyed())
            m_clearings.push_back(patch->Area().region);
    }
}

// The random stream starts afresh for each layer, so the numbers one layer draws do not shift
// those of the next. Given places and rows skip the tests of Suits; only strewn things go through
// them. Strewing needs an area, from either the region or the ground.
void Planter::Plant(const ScatterLayer& layer, uint64_t seed) {
    if (layer.models.empty())
        return;
    m_random = RandomStream(seed);
    for (const Vec3 place : layer.at)
        Add(layer, Pick(layer), m_origin + Vec2(place), place.z);
    if (layer.every >= kSmallestStep)
        PlantRow(layer);
    if (layer.density > 0 && (m_ground || !layer.region.empty()))
        Strew(layer);
}

void Planter::PlantRow(const ScatterLayer& layer) {
    const std::vector<Vec2>& points = layer.region.points();
    // Starts half a step in and carries what is left over each corner, so the spacing runs on
    // along the whole line. With a step of 2 and a first stretch of 5, things stand at 1 and 3;
    // `next` ends at 5, and the next stretch begins with one at 0, on the corner.
    float next = layer.every / 2;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 direction = Normalized(points[i] - points[i - 1]);
        const float length = glm::distance(points[i], points[i - 1]);
        for (; next < length; next += layer.every)
            Add(layer, Pick(layer), m_origin + points[i - 1] + direction * next,
                std::atan2(direction.x, direction.y) * kRadToDeg);
        next -= length;
    }
}

// Random numbers for yaw and scale are drawn only for points that suit, so a changed clearing or
// ground also changes what comes after it in the layer.
void Planter::Strew(const ScatterLayer& layer) {
    const Rect area = layer.region.empty()
                          ? m_ground->WorldArea()
                          : Rect{m_origin + layer.region.bounds().min, m_origin + layer.region.bounds().max};
    // One to each square of a grid, anywhere in it: even cover with no visible pattern.
    const float side = 1 / std::sqrt(std::min(layer.density, kLargestDensity));
    // Rounded up, so the last squares may reach past the area; where there is a region, Suits
    // turns down what falls outside it.
    const Vec2Int squares(glm::ceil(area.Size() / side));
    for (int square = 0; square < squares.x * squares.y; ++square) {
        const Vec2 corner(square % squares.x, square / squares.x);
        const Vec2 center = area.min + (corner + Vec2{m_random.Value(), m_random.Value()}) * side;
        const Model& model = Pick(layer);
        const float firstAngle = m_random.Range(0.0f, 2 * kPi);
        for (int member = 0; member < layer.cluster; ++member) {
            // Around the centre by the golden angle, so that the members of a cluster keep apart.
            const float angle = firstAngle + float(member) * 2.4f;
            // The first member stands at the centre and the last at the full spread: five members
            // lie at 0, 0.5, 0.71, 0.87 and 1 times the spread. The square root evens out the
            // cover, and the lower limit of 1 avoids dividing zero by zero for a single thing.
            const float radius = layer.spread * std::sqrt(float(member) / float(std::max(layer.cluster - 1, 1)));
            const Vec2 point = center + Vec2(std::cos(angle), std::sin(angle)) * radius;
            if (Suits(layer, point))
                Add(layer, model, point, layer.yaw + m_random.Range(-layer.yawRange, layer.yawRange));
        }
    }
}

bool Planter::Suits(const ScatterLayer& layer, Vec2 point) const {
    if (!layer.region.empty() && layer.region.Distance(point - m_origin) > 0)
        return false;
    // A box around the point, compared with a clearing's bounds first to spare the costlier
    // distance to its outline.
    const Rect reach{point - layer.margin, point + layer.margin};
    const auto isCleared = [&](const Region& region) {
        return region.bounds().Overlaps(reach) && region.Distance(point) < layer.margin;
    };
    // The spacing of the layer being planted counts, whatever spacing the earlier thing was
    // planted with.
    const auto isNear = [&](Vec2 other) { return SqrLength(other - point) < layer.spacing * layer.spacing; };
    if (std::ranges::any_of(m_clearings, isCleared) ||
        (layer.spacing > 0 && std::ranges::any_of(m_spacedPoints, isNear)))
        return false;
    if (!m_ground)
        return true;

    // Each distance is negative inside its own paint and positive outside. Taking the least of
    // several asks that all of them exceed the margin: with a margin of 0.25, grass 0.2 from water
    // is refused. Sand must also stay clear of the bank.
    const GroundSample sample = m_ground->Sample({point.x, 0, point.y});
    switch (layer.on) {
    case GroundPaint::Grass:
        return std::min({sample.sand, sample.soil, sample.water}) > layer.margin;
    case GroundPaint::Sand:
        return std::min({-sample.sand, sample.soil, sample.water - Ground::kBankWidth}) > layer.margin;
    case GroundPaint::Soil:
        return -sample.soil > layer.margin;
    case GroundPaint::Land:
        return sample.water > layer.margin;
    case GroundPaint::Water:
        return -sample.water > layer.margin;
    case GroundPaint::None:
        break;
    }
    return true;
}

// Places one thing without testing the point. The water level is read here once, so a later change
// of it does not move what is planted. At the default level of -0.42, a descent of 0.5 lowers a
// thing by 0.21.
void Planter::Add(const ScatterLayer& layer, const Model& model, Vec2 point, float yaw) {
    Vec3 position(point.x, m_height + layer.height, point.y);
    if (m_ground)
        position.y += m_ground->Sample(position).Descent() * ShaderGlobals::GetFloat("Global_WaterLevel");
    const std::shared_ptr<Mesh>& mesh = model.GetMesh(layer.colors);
    const Mat4 pose = Compose(position, AngleAxis(yaw, kUp), Vec3(m_random.Range(layer.scale.x, layer.scale.y)));
    // Scale plays no part: a mesh 0.3 high stays without a shadow even when it is planted at twice
    // its size.
    const bool hasShadow = model.shadow() == ShadowKind::Auto ? mesh->bounds.size().y >= kLowestWithShadow
                                                              : model.shadow() != ShadowKind::None;
    items.push_back({mesh, pose, mesh->bounds.Transformed(pose), hasShadow});
    if (layer.spacing > 0)
        m_spacedPoints.push_back(point);
}

} // namespace

void ScatterLayer::Describe(Fields& fields) {
    fields.Required("models", models);
    fields("colors", colors);
    // Handed the same fields, so the region is described alongside the layer's own values.
    region.Describe(fields);
    fields("density", density);
    fields("every", every);
    fields("at", at);
    fields("cluster", cluster);
    fields("spread", spread);
    fields("scale", scale);
    fields("yaw", yaw);
    fields("yawRange", yawRange);
    fields("height", height);
    fields("on", on);
    fields("margin", margin);
    fields("spacing", spacing);
}

Scatter::Scatter() = default;
Scatter::~Scatter() = default;

void Scatter::Describe(Fields& fields) {
    fields("layers", m_layers);
    fields("seed", m_seed);
}

void Scatter::Check(ContentCheck& check) {
    for (const ScatterLayer& layer : m_layers) {
        // Follows the conditions of Plant and PlantRow: a row needs a large enough step and at
        // least two points.
        const bool isRow = layer.every >= kSmallestStep && layer.region.points().size() > 1;
        if (layer.density <= 0 && layer.at.empty() && !isRow)
            check.Error("a layer places nothing: give it 'density', 'at', or 'every' with a line or outline");
    }
}

void Scatter::OnLink() {
    for (ScatterLayer& layer : m_layers) {
        layer.region.Build();
        // Pick dereferences what it draws, so no null may stay in the list. A layer left with no
        // models is skipped by Plant.
        std::erase(layer.models, nullptr);
    }
}

// Planting happens once; moving the object or changing the ground afterwards does not plant again.
// Seeds are spaced by 1000, so layer 3 under seed 2 gets 2003 and does not share a stream with a
// layer of seed 1 or 3 unless there are over a thousand layers.
const std::vector<Scatter::Item>& Scatter::Items() {
    if (m_items)
        return *m_items;
    Planter planter(GetTransform().Position());
    for (size_t i = 0; i < m_layers.size(); ++i)
        planter.Plant(m_layers[i], uint64_t(m_seed) * 1000 + i);
    // Must be stored before sorting, which reads the items from here.
    m_items = std::move(planter.items);
    SortIntoCells();
    return *m_items;
}

void Scatter::SortIntoCells() {
    std::map<std::tuple<int, int, bool>, Cell> cells;
    for (size_t i = 0; i < m_items->size(); ++i) {
        const Item& item = (*m_items)[i];
        // Rounded down rather than towards zero, so the cells on both sides of the origin are
        // equally wide: x = 7.5 falls in cell 2, and x = -0.5 in cell -1.
        const Vec3Int place(glm::floor(item.pose[3] / kCellSide));
        const bool isSmall = item.mesh->TriangleCount() <= kSmallTriangleCount;
        // Size is part of the key, so small and large things of one place get separate cells, each
        // with bounds of its own.
        Cell& cell = cells[{place.x, place.z, isSmall}];
        (isSmall ? cell.small : cell.large).push_back(i);
        cell.bounds.Add(item.bounds);
        m_bounds.Add(item.bounds);
    }
    for (auto& [place, cell] : cells)
        m_cells.push_back(std::move(cell));
    m_batch = std::make_unique<Mesh>();
}

Bounds Scatter::WorldBounds() {
    // The bounds are filled in by the planting.
    Items();
    return m_bounds;
}

void Scatter::Submit(DrawList& list, const View& view) {
    const std::vector<Item>& items = Items();
    bool isBatchStale = false;
    for (Cell& cell : m_cells) {
        const bool isSeen = view.frustum.Sees(cell.bounds);
        // The flag of each cell must be updated even once the batch is known to be stale; `|=`
        // does not cut the evaluation short. Cells of large things never touch the batch.
        if (!cell.small.empty())
            isBatchStale |= std::exchange(cell.isInBatch, isSeen) != isSeen;
        if (!isSeen)
            continue;
        for (const size_t index : cell.large) {
            const Item& item = items[index];
            if (!view.frustum.Sees(item.bounds))
                continue;
            // Large things are culled again one by one, and those that hide what the view's sight
            // protects go to the see-through pass. Merged things do not fade.
            MeshInstance instance(item.pose);
            if (view.sight)
                instance.color.a = view.sight->OpacityOf(*item.mesh, item.pose, view.position);
            list.Add(*item.mesh, {instance.color.a < 1 ? MeshStyle::Pass::SeeThrough : MeshStyle::Pass::Solid},
                     instance);
        }
    }
    if (isBatchStale)
        RebuildBatch();
    if (!m_batch->vertices.empty())
        list.Add(*m_batch, {}, MeshInstance());
}

// The merged mesh of a cell is kept once made, so a cell that comes back into view costs one
// append rather than one for each thing in it.
void Scatter::RebuildBatch() {
    m_batch->Clear();
    for (Cell& cell : m_cells) {
        if (!cell.isInBatch)
            continue;
        if (!cell.merged) {
            cell.merged = std::make_unique<Mesh>();
            for (const size_t index : cell.small)
                cell.merged->Append(*(*m_items)[index].mesh, (*m_items)[index].pose);
        }
        m_batch->Append(*cell.merged);
    }
}

// The argument is ignored because scenery does not move: the first call asks for its area to be
// redrawn, and later ones do nothing until OnDisable clears the flag.
void Scatter::TrackShadow(bool) {
    if (!std::exchange(m_isInShadowMask, true))
        RenderScene::Get().InvalidateShadows(ShadowArea(WorldBounds()));
}

// Goes by item rather than by cell, so merged things can cast shadows too, whether or not a camera
// sees them.
void Scatter::SubmitShadow(DrawList& list, const Rect& area) {
    for (const Item& item : Items()) {
        if (item.hasShadow && ShadowArea(item.bounds).Overlaps(area))
            list.AddShadow(*item.mesh, item.pose);
    }
}

void Scatter::OnDisable() {
    Renderer::OnDisable();
    // The bounds are read directly so as not to plant anything here; the flag is set only where
    // TrackShadow has already had them worked out.
    if (std::exchange(m_isInShadowMask, false))
        RenderScene::Get().InvalidateShadows(ShadowArea(m_bounds));
}

} // namespace Zorvik
