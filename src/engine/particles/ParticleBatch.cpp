/*
 * Turns particles into textured quads in world space and collects them until the texture changes
 * or the caller flushes. The waiting quads all belong to the texture in m_texture, so a batch ends
 * before that pointer moves on. The caller must flush after the last emitter, or its quads stay
 * waiting.
 */
#include "engine/particles/ParticleBatch.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Sprite.h"

namespace Zorvik {
namespace {

constexpr float kSpritePixels = 128;

} // namespace

ParticleBatch::ParticleBatch() = default;

ParticleBatch::~ParticleBatch() = default;

void ParticleBatch::Add(const ParticleSystem& emitter, const View& view) {
    if (!emitter.sprite)
        return;
    const AtlasRegion region = emitter.sprite->Locate(kSpritePixels);
    // The flush must come before the new texture is stored, because it binds the old one for the
    // quads that wait. At the first emitter nothing waits, so the null texture is not touched.
    if (region.texture != m_texture)
        Flush(view);
    m_texture = region.texture;

    const Transform& transform = emitter.GetTransform();
    const Mat4 toWorld = emitter.space == ParticleSpace::Local ? transform.LocalToWorld() : Mat4(1);
    // These are half extents, and they follow the x scale alone, so an uneven scale does not
    // stretch sprites.
    const Vec2 extent = emitter.SpriteProportions() * (0.5f * transform.WorldScale().x);
    const bool liesFlat = emitter.facing == ParticleFacing::Ground;
    const Vec3 right = liesFlat ? kRight : view.right;
    const Vec3 up = liesFlat ? kForward : view.up;

    for (const Particle& particle : emitter.particles()) {
        Vec3 center = toWorld * Vec4(particle.position, 1);
        const Vec2 half = extent * emitter.SizeOf(particle);
        // The half diagonal covers the quad at any turn: halves of 3 and 4 give a radius of 5.
        if (!view.frustum.Sees(center, glm::length(half)))
            continue;
        // Drawn from its near side, as a ball would be, so that the ground does not slice it.
        if (!liesFlat)
            center += Normalized(view.position - center) * half.y;

        // A w of 0 leaves the translation out, since motion is a direction and not a place.
        const Vec3 motion = toWorld * Vec4(particle.motion, 0);
        const float angle = emitter.DegreesOf(particle, {glm::dot(motion, right), glm::dot(motion, up)}) * kDegToRad;
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        AddQuad(center, (right * cosine + up * sine) * half.x, (up * cosine - right * sine) * half.y, region.uv,
                emitter.ColorOf(particle).ToVec4());
    }
}

void ParticleBatch::AddQuad(Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Vec4 color) {
    const auto first = uint32_t(m_vertices.size());
    m_vertices.push_back({center - right - up, uv.min, color});
    m_vertices.push_back({center - right + up, {uv.min.x, uv.max.y}, color});
    m_vertices.push_back({center + right + up, uv.max, color});
    m_vertices.push_back({center + right - up, {uv.max.x, uv.min.y}, color});
    // Two triangles share the diagonal from corner 0 to corner 2. The second quad in a batch
    // starts at 4 and adds 4, 5, 6, 4, 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3})
        m_indices.push_back(first + corner);
}

void ParticleBatch::Flush(const View& view) {
    if (m_vertices.empty())
        return;
    if (!m_mesh) {
        m_mesh.reset(new GpuMesh(
            sizeof(Vertex),
            {{0, 3, offsetof(Vertex, position)}, {1, 2, offsetof(Vertex, uv)}, {2, 4, offsetof(Vertex, color)}}));
    }
    const Shader& shader = Shader::Get("flat", "TEXTURED");
    shader.Use();
    shader.Set("u_viewProjection", view.viewProjection);
    m_texture->Bind();
    Gpu::SetState({.blend = BlendMode::Premultiplied, .depthTest = true});
    m_mesh->SetVertices(m_vertices);
    m_mesh->SetIndices(m_indices);
    m_mesh->Draw();
    // Clearing keeps the vectors' capacity for the next batch.
    m_vertices.clear();
    m_indices.clear();
}

} // namespace Zorvik
