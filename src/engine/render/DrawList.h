#pragma once

#include "engine/render/Mesh.h"

namespace Zorvik {

class Texture;
struct View;

/// How a mesh is drawn. Instances of one mesh in one style share a draw call.
struct MeshStyle {
    enum class Pass { Solid, Outline, SeeThrough, Shadow };

    auto operator<=>(const MeshStyle&) const = default; // NOLINT(modernize-use-nullptr): no pointer is involved

    Pass pass = Pass::Solid;
    bool isRigged = false;
    bool isMorphed = false;
    bool isClipped = false;
    /// Its pose turns it inside out.
    bool isMirrored = false;
};

/// An unlit rectangle in the world.
struct WorldQuad {
    Vec3 center{0};
    /// From the centre to the right and the top edge.
    Vec3 right{0};
    Vec3 up{0};
    Color color = kWhite;
    /// Premultiplied; null for plain colour.
    const Texture* texture = nullptr;
    Rect uv{Vec2(-1), Vec2(1)};
    /// Higher is drawn later, whatever the distance.
    int order = 0;
    /// Shows through whatever stands in front of it.
    bool isOnTop = false;
};

/// Gathers what renderers submit for one view into few draw calls. It keeps its memory from frame to frame.
class DrawList {
public:
    void Clear();

    void Add(const Mesh& mesh, const MeshStyle& style, const MeshInstance& instance);
    /// Makes room for the poses of a rig, which apply to the rigged instances added next.
    std::span<glm::mat3x4> BeginRig(size_t poseCount);
    /// Adds both the sun shadow and the contact shadow.
    void AddShadow(const Mesh& mesh, const Mat4& pose);
    /// The colour is multiplied into what lies under the ellipse; its alpha is the strength.
    void AddBlob(const WorldQuad& blob) { m_blobs.push_back(blob); }
    void AddQuad(const WorldQuad& quad) { m_quads.push_back(quad); }

    void DrawMeshes(MeshStyle::Pass pass, const View& view);
    void DrawBlobs(const View& view);
    /// The quads that show through everything, or else the others. The others come first: that call sorts them all.
    void DrawQuads(const View& view, bool onTop);

private:
    struct Batch {
        const Mesh* mesh = nullptr;
        MeshStyle style;
        std::vector<MeshInstance> instances;
        size_t firstPose = 0;
    };

    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    /// Uploads the quads in the order of `m_order`.
    void UploadQuads(const std::vector<WorldQuad>& quads);
    void ResetOrder(size_t count);

    /// Only the first `m_batchCount` are in use.
    std::vector<Batch> m_batches;
    size_t m_batchCount = 0;
    std::vector<glm::mat3x4> m_poses;
    size_t m_rigStart = 0;
    std::vector<WorldQuad> m_blobs;
    std::vector<WorldQuad> m_quads;

    std::vector<size_t> m_order;
    /// Where in `m_order` the quads that show through everything begin.
    size_t m_firstOnTop = 0;
    std::vector<QuadVertex> m_quadVertices;
    std::vector<uint32_t> m_quadIndices;
    std::unique_ptr<GpuMesh> m_quadMesh;
};

} // namespace Zorvik
