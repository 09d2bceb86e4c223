#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace Zorvik {

class GpuMesh;
class ParticleSystem;
class Texture;
struct View;

/// Gathers the quads of the world's particles, and draws them in one call for each page of the sprite atlas.
class ParticleBatch {
public:
    ParticleBatch();
    ~ParticleBatch();

    /// Adds the particles that the view sees. Emitters are drawn in the order in which they are added.
    void Add(const ParticleSystem& emitter, const View& view);
    void Flush(const View& view);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;
    };

    void AddQuad(Vec3 center, Vec3 right, Vec3 up, const Rect& uv, Vec4 color);

    std::vector<Vertex> m_vertices;
    std::vector<uint32_t> m_indices;
    const Texture* m_texture = nullptr;
    std::unique_ptr<GpuMesh> m_mesh;
};

} // namespace Zorvik
