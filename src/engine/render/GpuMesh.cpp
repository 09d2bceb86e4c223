/*
 * Keeps vertices, indices and instances in buffers, tied together by one vertex array that records
 * how attributes are read. The constructor fixes the vertex layout; `SetInstanceLayout` has to add
 * the instance layout before instances are drawn. Data can then be replaced at any time, since the
 * vertex array refers to the buffers and not to their contents. Every draw that is not empty is
 * added to the frame's statistics.
 */
#include "engine/render/GpuMesh.h"

#include <GLES3/gl3.h>

namespace Zorvik {
namespace {

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how GL takes offsets
}

void Describe(const GpuHandle& buffer, size_t stride, std::initializer_list<VertexAttribute> attributes,
              GLuint divisor) {
    // The attribute pointers capture the buffer bound at this moment and are stored in the bound
    // vertex array, so the caller binds its layout first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
    for (const VertexAttribute& attribute : attributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components,
                              attribute.type == AttributeType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              attribute.type == AttributeType::UnitByte, static_cast<GLsizei>(stride),
                              BufferOffset(attribute.offset));
        // With 0 an attribute advances for each vertex, with 1 for each instance.
        glVertexAttribDivisor(attribute.location, divisor);
    }
}

void Count(size_t indices) {
    ++Gpu::statistics().drawCalls;
    Gpu::statistics().triangles += static_cast<int>(indices / 3);
}

} // namespace

GpuMesh::GpuMesh(size_t vertexSize, std::initializer_list<VertexAttribute> attributes) {
    glBindVertexArray(m_layout.id());
    Describe(m_vertices, vertexSize, attributes, 0);
    // The vertex array remembers this binding, so later calls only bind the layout to reach the
    // indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.id());
}

void GpuMesh::SetInstanceLayout(size_t instanceSize, std::initializer_list<VertexAttribute> attributes) {
    glBindVertexArray(m_layout.id());
    Describe(m_instances, instanceSize, attributes, 1);
}

// Both lists end up in one buffer, `more` behind `indices`, and both count from the same first
// vertex. With 300 and 60 indices, `Draw()` covers 360, while `DrawInstances` with a count of 300
// leaves out the second list.
void GpuMesh::SetIndices(std::span<const uint32_t> indices, std::span<const uint32_t> more) {
    const auto firstBytes = static_cast<GLsizeiptr>(indices.size_bytes());
    const auto moreBytes = static_cast<GLsizeiptr>(more.size_bytes());
    // Without this, the index data would go to the buffer of whichever vertex array was bound
    // last.
    glBindVertexArray(m_layout.id());
    // Allocates room for both lists without filling it, and drops the old contents.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, firstBytes + moreBytes, nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, firstBytes, indices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, firstBytes, moreBytes, more.data());
    m_indexCount = indices.size() + more.size();
}

// The range is counted in indices and not checked against the buffer, so the caller must stay
// within it. Index 12 starts at byte 48.
void GpuMesh::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0)
        return;
    glBindVertexArray(m_layout.id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(uint32_t)));
    Count(indexCount);
}

void GpuMesh::Fill(const GpuHandle& buffer, std::span<const std::byte> bytes) {
    // This binding is not part of a vertex array, so filling a buffer disturbs no layout.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_DYNAMIC_DRAW);
}

void GpuMesh::DrawRepeated(size_t count, size_t indexCount) const {
    if (count == 0 || indexCount == 0)
        return;
    glBindVertexArray(m_layout.id());
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
    // Triangles count once per instance: 36 indices drawn 10 times add 120 triangles but one draw
    // call.
    Count(indexCount * count);
}

} // namespace Zorvik
