#pragma once

#include "engine/render/Gpu.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace Zorvik {

/// `UnitByte` reaches the shader as 0 to 1, `Byte` as 0 to 255.
enum class AttributeType { Float, UnitByte, Byte };

struct VertexAttribute {
    int location;
    int components;
    size_t offset;
    AttributeType type = AttributeType::Float;
};

/// Indexed triangles on the graphics card, optionally drawn once for each of a list of instances.
class GpuMesh {
public:
    GpuMesh(size_t vertexSize, std::initializer_list<VertexAttribute> attributes);

    void SetInstanceLayout(size_t instanceSize, std::initializer_list<VertexAttribute> attributes);

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& vertices) {
        Fill(m_vertices, std::as_bytes(std::span(vertices)));
    }
    void SetIndices(std::span<const uint32_t> indices, std::span<const uint32_t> more = {});

    /// Draws with the shader in use.
    void Draw() const { Draw(0, m_indexCount); }
    void Draw(size_t firstIndex, size_t indexCount) const;
    template <class Instance>
    void DrawInstances(const std::vector<Instance>& instances, size_t indexCount = SIZE_MAX) {
        Fill(m_instances, std::as_bytes(std::span(instances)));
        DrawRepeated(instances.size(), std::min(indexCount, m_indexCount));
    }

private:
    static void Fill(const GpuHandle& buffer, std::span<const std::byte> bytes);
    void DrawRepeated(size_t count, size_t indexCount) const;

    GpuHandle m_layout{GpuHandle::Kind::VertexArray};
    GpuHandle m_vertices{GpuHandle::Kind::Buffer};
    GpuHandle m_indices{GpuHandle::Kind::Buffer};
    GpuHandle m_instances{GpuHandle::Kind::Buffer};
    size_t m_indexCount = 0;
};

} // namespace Zorvik
