/*
 * Gathers posed geometry and bones in plain vectors, and derives two things from them on demand:
 * GPU buffers for drawing and a coarse set of boxes. Both sit in mutable members behind a flag, so
 * that const calls can make them late. Append and Clear reset both flags, while direct writes to
 * the public vectors reset neither and so belong before the first Draw or Blocks call.
 */
#include "engine/render/Mesh.h"

namespace Zorvik {

void Mesh::Append(const Mesh& other, const Mat4& pose) {
    m_hasBlocks = false;
    // Maps a bone slot of `other` to one of this mesh, both counted from one. Slot 0 maps to
    // itself, so vertices without a bone stay so, and a root's parent of -1 goes through slot 0
    // back to -1. Parents must come before their children, or their slot would still read 0.
    std::array<uint8_t, kMaxBones + 1> boneSlots{};
    for (size_t i = 0; i < other.bones.size(); ++i) {
        const Bone& bone = other.bones[i];
        const size_t index = std::ranges::find(bones, bone.name, &Bone::name) - bones.begin();
        // A name that is not found gives bones.size(), so this is reached only by a new name when
        // 47 bones are in place.
        if (index == kMaxBones)
            throw std::length_error("The combined models have too many bones.");
        if (index == bones.size())
            bones.push_back({bone.name, boneSlots[bone.parent + 1] - 1, bone.position});
        boneSlots[i + 1] = uint8_t(index + 1);
    }

    const auto first = uint32_t(vertices.size());
    const glm::mat3 turn(pose);
    const bool isMoved = pose != Mat4(1);
    for (MeshVertex vertex : other.vertices) {
        if (isMoved) {
            vertex.position = pose * Vec4(vertex.position, 1);
            vertex.normal = turn * vertex.normal;
            vertex.hull = turn * vertex.hull;
            vertex.morph = turn * vertex.morph;
        }
        vertex.bone = boneSlots[vertex.bone];
        vertices.push_back(vertex);
    }
    for (const uint32_t index : other.indices)
        indices.push_back(first + index);
    for (const uint32_t index : other.detailIndices)
        detailIndices.push_back(first + index);
    bounds.Add(other.bounds.Transformed(pose));
    hasMorph |= other.hasMorph;
    m_isUploaded = false;
}

const std::vector<Bounds>& Mesh::Blocks() const {
    if (std::exchange(m_hasBlocks, true))
        return m_blocks;
    m_blocks.clear();
    if (bounds.empty())
        return m_blocks;
    // Cells of a grid over the bounds, each kept if some point of a triangle falls in it. Triangles are split until
    // they are smaller than a cell, so that a long one marks only the cells it crosses.
    constexpr int kCells = 8;
    // The floor keeps a flat mesh, whose size is 0 on one axis, from a division by zero in `mark`.
    const Vec3 cell = glm::max(bounds.size() / float(kCells), Vec3(1e-4f));
    const float finest = std::min({cell.x, cell.y, cell.z}) * 0.5f;
    std::array<bool, kCells * kCells * kCells> isFull{};
    const auto mark = [&](Vec3 point) {
        // A point on the upper edge of the bounds comes out as 8 and is clamped into cell 7.
        const Vec3Int at = glm::clamp(Vec3Int((point - bounds.min) / cell), Vec3Int(0), Vec3Int(kCells - 1));
        const int index = (at.z * kCells + at.y) * kCells + at.x;
        isFull[size_t(index)] = true;
    };
    const auto markTriangle = [&](const auto& self, Vec3 a, Vec3 b, Vec3 c, int depth) -> void {
        mark((a + b + c) / 3.0f);
        // With cells of 1 m, `finest` is 0.5 and a 10 m edge takes 5 halvings to reach 0.31. The
        // depth caps the work at 4096 pieces for a triangle, which matters for a flat mesh with
        // its tiny `finest`.
        if (depth == 0 || std::max({glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)}) < finest) {
            for (const Vec3 corner : {a, b, c})
                mark(corner);
            return;
        }
        const Vec3 ab = (a + b) * 0.5f;
        const Vec3 bc = (b + c) * 0.5f;
        const Vec3 ca = (c + a) * 0.5f;
        for (const auto& [p, q, r] :
             {std::array{a, ab, ca}, std::array{ab, b, bc}, std::array{ca, bc, c}, std::array{ab, bc, ca}})
            self(self, p, q, r, depth - 1);
    };
    for (const std::vector<uint32_t>* list : {&indices, &detailIndices}) {
        for (size_t i = 0; i + 2 < list->size(); i += 3) {
            markTriangle(markTriangle, vertices[(*list)[i]].position, vertices[(*list)[i + 1]].position,
                         vertices[(*list)[i + 2]].position, 6);
        }
    }
    for (size_t i = 0; i < isFull.size(); ++i) {
        if (!isFull[i])
            continue;
        // Undoes the index made in `mark`: 139 gives x 3, y 1 and z 2.
        const size_t x = i % kCells;
        const size_t y = i / kCells % kCells;
        const size_t z = i / (kCells * kCells);
        const Vec3 at{float(x), float(y), float(z)};
        m_blocks.push_back({bounds.min + at * cell, bounds.min + (at + 1.0f) * cell});
    }
    return m_blocks;
}

void Mesh::Clear() {
    m_hasBlocks = false;
    vertices.clear();
    indices.clear();
    detailIndices.clear();
    bones.clear();
    bounds = {};
    hasMorph = false;
    m_isUploaded = false;
}

void Mesh::Draw(const std::vector<MeshInstance>& instances, bool withDetails) const {
    if (!m_isUploaded)
        Upload();
    // The details are left out by drawing a shorter run, so they have to lie behind the main
    // indices.
    m_gpu->DrawInstances(instances, indices.size() + (withDetails ? detailIndices.size() : 0));
}

void Mesh::Upload() const {
    if (!m_gpu) {
        // Attribute 5 reads sway, electric and along as one group of three bytes, and attribute 11
        // below starts at `amount` and takes the three floats after it, so the order of those
        // fields is fixed.
        m_gpu = std::make_unique<GpuMesh>(sizeof(MeshVertex),
                                          std::initializer_list<VertexAttribute>{
                                              {0, 3, offsetof(MeshVertex, position)},
                                              {1, 3, offsetof(MeshVertex, normal)},
                                              {2, 3, offsetof(MeshVertex, hull)},
                                              {3, 3, offsetof(MeshVertex, morph)},
                                              {4, 4, offsetof(MeshVertex, color), AttributeType::UnitByte},
                                              {5, 3, offsetof(MeshVertex, sway), AttributeType::UnitByte},
                                              {6, 1, offsetof(MeshVertex, bone), AttributeType::Byte},
                                          });
        m_gpu->SetInstanceLayout(sizeof(MeshInstance), {{7, 4, 0},
                                                        {8, 4, sizeof(Vec4)},
                                                        {9, 4, 2 * sizeof(Vec4)},
                                                        {10, 4, offsetof(MeshInstance, color)},
                                                        {11, 4, offsetof(MeshInstance, amount)}});
    }
    m_gpu->SetVertices(vertices);
    m_gpu->SetIndices(indices, detailIndices);
    m_isUploaded = true;
}

} // namespace Zorvik
