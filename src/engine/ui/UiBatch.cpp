/*
 * Gathers polygons into one vertex and index list, split into runs that share a texture and depth
 * state, and draws each run with one call. Add and AddVeil choose the run, AddFan writes the
 * triangles, and Flush uploads and draws the runs in the order they were added. Runs hold bare
 * texture pointers, so textures must outlive the Flush.
 */
#include "engine/ui/UiBatch.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"

namespace Zorvik {

UiBatch::UiBatch()
    : m_mesh(sizeof(UiVertex), {{0, 3, offsetof(UiVertex, position)},
                                {1, 2, offsetof(UiVertex, uv)},
                                {2, 4, offsetof(UiVertex, color), AttributeType::UnitByte},
                                {3, 4, offsetof(UiVertex, outlineColor), AttributeType::UnitByte},
                                {4, 4, offsetof(UiVertex, lipColor), AttributeType::UnitByte},
                                {5, 4, offsetof(UiVertex, shape)},
                                {6, 2, offsetof(UiVertex, style)},
                                {7, 4, offsetof(UiVertex, mask)}}) {}

std::span<UiVertex> UiBatch::Add(size_t cornerCount, const Texture* texture) {
    // A polygon without a texture joins either kind of run. Flat, A, flat, B makes two runs: the
    // first three share one, and B opens another.
    const auto canJoin = [&](const Run& run) {
        return !run.isVeil && run.depthTest == depthTest && (!texture || !run.texture || texture == run.texture);
    };
    if (m_runs.empty() || !canJoin(m_runs.back()))
        m_runs.push_back({.depthTest = depthTest});
    if (texture)
        m_runs.back().texture = texture;
    return AddFan(cornerCount);
}

std::span<UiVertex> UiBatch::AddVeil(size_t cornerCount, std::span<const Vec4> holes) {
    m_runs.push_back({.depthTest = depthTest, .isVeil = true, .holeCount = std::min(holes.size(), kMaxHoles)});
    // Holes beyond kMaxHoles are dropped.
    std::copy_n(holes.begin(), m_runs.back().holeCount, m_runs.back().holes.begin());
    return AddFan(cornerCount);
}

std::span<UiVertex> UiBatch::AddFan(size_t cornerCount) {
    const auto first = uint32_t(m_vertices.size());
    // Growing the list may move it, so a returned span must be filled before the next polygon is
    // added.
    m_vertices.resize(first + cornerCount);
    // Four corners give the triangles 0 1 2 and 0 2 3, which is why the polygon must be convex.
    for (uint32_t i = 2; i < cornerCount; ++i)
        m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
    m_runs.back().endIndex = m_indices.size();
    return std::span(m_vertices).subspan(first);
}

void UiBatch::Flush(const Mat4& viewProjection) {
    if (m_runs.empty())
        return;
    m_mesh.SetVertices(m_vertices);
    m_mesh.SetIndices(m_indices);
    size_t firstIndex = 0;
    for (const Run& run : m_runs) {
        const Shader& shader = Shader::Get("ui", !run.isVeil ? "" : run.holeCount > 0 ? "VEIL HOLES" : "VEIL");
        shader.Use();
        shader.Set("u_viewProjection", viewProjection);
        shader.Set("u_fieldSlope", Atlas::kPageSize / (2 * Font::kSpread * Font::kFieldSize));
        shader.Set("u_holes", run.holes);
        shader.Set("u_holeCount", int(run.holeCount));
        if (run.texture)
            run.texture->Bind();
        Gpu::SetState({.blend = BlendMode::Premultiplied, .depthTest = run.depthTest});
        m_mesh.Draw(firstIndex, run.endIndex - firstIndex);
        // Runs lie back to back in the index list, so each one starts where the last ended.
        firstIndex = run.endIndex;
    }
    m_vertices.clear();
    m_indices.clear();
    m_runs.clear();
}

} // namespace Zorvik
