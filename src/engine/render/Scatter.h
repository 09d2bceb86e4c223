#pragma once

#include "engine/render/Ground.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace Zorvik {

/// One kind of planting: models strewn over a region, set in a row along it, or stood at given places.
struct ScatterLayer {
    void Describe(Fields& fields);

    /// One is picked for each place; name a model twice to see more of it.
    std::vector<Ref<Model>> models;
    ColorSwaps colors;
    /// By default the whole ground.
    Region region;
    /// Clusters per square metre.
    float density = 0;
    /// Metres between the things of a row along the region's line or outline. They face along it.
    float every = 0;
    /// x, z and yaw.
    std::vector<Vec3> at;
    int cluster = 1;
    /// The radius of a cluster.
    float spread = 0.4f;
    /// The least and the most.
    Vec2 scale{1};
    /// Strewn things face `yaw`, give or take `yawRange`.
    float yaw = 180;
    float yawRange = 180;
    float height = 0;
    /// What strewn things stand on, and how far they keep from anything else. `None` is anywhere.
    GroundPaint on = GroundPaint::Grass;
    float margin = 0.25f;
    /// Metres that strewn things keep from all others that have a spacing.
    float spacing = 0;
};

/// Scenery that never moves and has no objects of its own: tufts, flowers, woods, fences. The same content always gives
/// the same scenery. Small models are merged into one mesh; large ones are instanced and cast shadows.
class Scatter : public Renderer {
public:
    struct Item {
        std::shared_ptr<Mesh> mesh;
        Mat4 pose;
        Bounds bounds;
        bool hasShadow;
    };

    Scatter();
    ~Scatter() override;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    /// Placed when they are first asked for.
    const std::vector<Item>& Items();

    Bounds WorldBounds() override;
    void Submit(DrawList& list, const View& view) override;
    void TrackShadow(bool isAtRest) override;
    void SubmitShadow(DrawList& list, const Rect& area) override;

protected:
    void OnLink() override;
    void OnDisable() override;

private:
    /// The items of a few square metres, culled together.
    struct Cell {
        Bounds bounds;
        std::vector<size_t> large;
        std::vector<size_t> small;
        /// The small ones, merged when the cell is first seen.
        std::unique_ptr<Mesh> merged;
        bool isInBatch = false;
    };

    void SortIntoCells();
    void RebuildBatch();

    std::vector<ScatterLayer> m_layers;
    int m_seed = 0;

    std::optional<std::vector<Item>> m_items;
    std::vector<Cell> m_cells;
    Bounds m_bounds;
    /// The small items of the cells in view.
    std::unique_ptr<Mesh> m_batch;
    bool m_isInShadowMask = false;
};

} // namespace Zorvik
