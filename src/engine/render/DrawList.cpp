/*
 * Collects meshes, blobs and quads for a view, then sorts them and draws them in as few calls as
 * their styles and textures allow. Meshes gather in batches of one mesh and style, while blobs and
 * quads are written as corners into one shared GPU mesh. `m_order`, a list of indices, is scratch
 * space that each kind of drawing refills. Between the two `DrawQuads` calls nothing else may draw
 * from this list, because the second reuses the order and the vertices left by the first.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Lighting.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

#include <fmt/format.h>
#include <numeric>

namespace Zorvik {
namespace {

using Pass = MeshStyle::Pass;

constexpr size_t kIndicesPerQuad = 6;

const Shader& UseStyle(const MeshStyle& style, const View& view) {
    const bool isOutline = style.pass == Pass::Outline;
    const bool isShadow = style.pass == Pass::Shadow;
    if (isShadow) {
        // Taking the larger value keeps overlapping shadows from adding up, and makes their order
        // irrelevant.
        Gpu::SetState({.blend = BlendMode::Lighten});
    } else {
        // An outline shows the far side of its mesh, so front faces are culled. A mirrored pose
        // swaps front and back, so a mirrored outline culls back faces again.
        Gpu::SetState({style.pass == Pass::SeeThrough ? BlendMode::Alpha : BlendMode::Opaque, true, true,
                       isOutline != style.isMirrored ? CullMode::Front : CullMode::Back});
    }
    fmt::memory_buffer defines;
    fmt::format_to(std::back_inserter(defines), "{}{}{}{}{}", isOutline ? "OUTLINE " : "", isShadow ? "SHADOW " : "",
                   style.isRigged ? "RIGGED " : "", style.isMorphed ? "MORPHED " : "",
                   style.isClipped ? "CLIPPED" : "");
    return UseWorldShader("model", {defines.data(), defines.size()}, view);
}

} // namespace

void DrawList::Clear() {
    // The batches stay allocated, and so do their instance lists, for `Add` to refill.
    m_batchCount = 0;
    m_poses.clear();
    m_blobs.clear();
    m_quads.clear();
}

void DrawList::Add(const Mesh& mesh, const MeshStyle& style, const MeshInstance& instance) {
    // The search runs backwards, as a match is likeliest among the latest batches. A rigged
    // instance skips it and always opens its own batch, since its bones are set as uniforms for a
    // whole draw call.
    for (size_t i = m_batchCount; !style.isRigged && i-- > 0;) {
        if (m_batches[i].mesh == &mesh && m_batches[i].style == style)
            return m_batches[i].instances.push_back(instance);
    }
    if (m_batchCount == m_batches.size())
        m_batches.emplace_back();
    Batch& batch = m_batches[m_batchCount++];
    // Only the pointer is kept, so the mesh must live until the list has been drawn or cleared.
    batch.mesh = &mesh;
    batch.style = style;
    batch.instances.assign(1, instance);
    // Ties a rigged batch to the latest `BeginRig`, which must therefore come before its `Add`;
    // other batches ignore this value.
    batch.firstPose = m_rigStart;
}

// The span must be filled before the next `BeginRig`, whose resize may move the poses elsewhere.
// Batches hold an index instead of a pointer for the same reason.
std::span<glm::mat3x4> DrawList::BeginRig(size_t poseCount) {
    m_rigStart = m_poses.size();
    m_poses.resize(m_rigStart + poseCount);
    return std::span(m_poses).subspan(m_rigStart);
}

void DrawList::AddShadow(const Mesh& mesh, const Mat4& pose) {
    MeshInstance instance(pose);
    Add(mesh, {Pass::Shadow}, instance);
    // The second instance differs only in its amount. Mesh and style match, so both land in one
    // batch and one draw call.
    instance.amount = 1;
    Add(mesh, {Pass::Shadow}, instance);
}

void DrawList::ResetOrder(size_t count) {
    m_order.resize(count);
    std::iota(m_order.begin(), m_order.end(), size_t(0));
}

void DrawList::DrawMeshes(Pass pass, const View& view) {
    ResetOrder(m_batchCount);
    std::erase_if(m_order, [&](size_t index) { return m_batches[index].style.pass != pass; });
    // Sorting by style puts batches that share a shader side by side. The index settles ties, as
    // this sort is not stable by itself.
    std::ranges::sort(m_order, {}, [&](size_t index) { return std::pair(m_batches[index].style, index); });

    const Shader* shader = nullptr;
    MeshStyle style;
    for (const size_t index : m_order) {
        const Batch& batch = m_batches[index];
        // The null check covers the first batch, whose style may equal the default one.
        if (!shader || batch.style != style) {
            style = batch.style;
            shader = &UseStyle(style, view);
        }
        // Each pose is three vectors of four floats, and a rig has one pose more than its mesh has
        // bones: 20 bones send 63 vectors. `BeginRig` must have reserved that many poses.
        if (style.isRigged)
            shader->Set("u_bones", std::span(&m_poses[batch.firstPose][0], (batch.mesh->bones.size() + 1) * 3));
        batch.mesh->Draw(batch.instances, pass == Pass::Solid || pass == Pass::SeeThrough);
    }
}

void DrawList::DrawBlobs(const View& view) {
    if (m_blobs.empty())
        return;
    // Multiplication gives the same result in any order, so blobs are not sorted.
    ResetOrder(m_blobs.size());
    UploadQuads(m_blobs);
    Gpu::SetState({.blend = BlendMode::Multiply, .depthTest = true});
    UseWorldShader("flat", "BLOB", view);
    m_quadMesh->Draw();
}

void DrawList::DrawQuads(const View& view, bool onTop) {
    if (m_quads.empty())
        return;
    if (!onTop) {
        ResetOrder(m_quads.size());
        std::ranges::sort(m_order, {}, [&](size_t index) {
            const WorldQuad& quad = m_quads[index];
            // False sorts before true, so quads on top come last. Within an order the farthest
            // comes first, which blending needs; leaving out the camera's position shifts all
            // depths equally and changes nothing.
            return std::tuple(quad.isOnTop, quad.order, -glm::dot(quad.center, view.forward), index);
        });
        UploadQuads(m_quads);
        // Without any quad on top this equals the number of quads, and the later call draws
        // nothing.
        m_firstOnTop = size_t(std::ranges::find_if(m_order, [&](size_t index) { return m_quads[index].isOnTop; }) -
                              m_order.begin());
    }

    const size_t last = onTop ? m_order.size() : m_firstOnTop;
    for (size_t first = onTop ? m_firstOnTop : 0, end = first; first < last; first = end) {
        const WorldQuad& quad = m_quads[m_order[first]];
        // Only neighbours with the same texture are merged, so the sorted order survives. A run
        // from quad 2 up to but not including 5 draws 18 indices starting at index 12.
        while (end < last && m_quads[m_order[end]].texture == quad.texture)
            ++end;
        Gpu::SetState({.blend = BlendMode::Premultiplied, .depthTest = !onTop});
        UseWorldShader("flat", quad.texture ? "TEXTURED" : "", view);
        if (quad.texture)
            quad.texture->Bind();
        m_quadMesh->Draw(first * kIndicesPerQuad, (end - first) * kIndicesPerQuad);
    }
}

void DrawList::UploadQuads(const std::vector<WorldQuad>& quads) {
    m_quadVertices.clear();
    m_quadIndices.clear();
    for (const size_t index : m_order) {
        const WorldQuad& quad = quads[index];
        // The indices go in before the corners, while the vertex count is still the number of this
        // quad's first corner: the third quad gets 8, 9, 10, 8, 10, 11.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
            m_quadIndices.push_back(uint32_t(m_quadVertices.size()) + corner);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 side = corner * 2.0f - 1.0f;
            m_quadVertices.push_back({quad.center + quad.right * side.x + quad.up * side.y,
                                      glm::mix(quad.uv.min, quad.uv.max, corner), quad.color.ToVec4()});
        }
    }
    // Made at the first upload rather than with the list, because a `GpuMesh` can be created only
    // while there is a context.
    if (!m_quadMesh) {
        m_quadMesh = std::make_unique<GpuMesh>(sizeof(QuadVertex), std::initializer_list<VertexAttribute>{
                                                                       {0, 3, offsetof(QuadVertex, position)},
                                                                       {1, 2, offsetof(QuadVertex, uv)},
                                                                       {2, 4, offsetof(QuadVertex, color)},
                                                                   });
    }
    m_quadMesh->SetVertices(m_quadVertices);
    m_quadMesh->SetIndices(m_quadIndices);
}

} // namespace Zorvik
