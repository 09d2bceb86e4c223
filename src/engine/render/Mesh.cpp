#include "engine/render/Mesh.h"

namespace Zorvik {

void Mesh::Append(const Mesh& other, const Mat4& pose) {
    std::array<uint8_t, kMaxBones + 1> boneSlots{};
    for (size_t i = 0; i < other.bones.size(); ++i) {
        const Bone& bone = other.bones[i];
        const size_t index = std::ranges::find(bones, bone.name, &Bone::name) - bones.begin();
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

void Mesh::Clear() {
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
    m_gpu->DrawInstances(instances, indices.size() + (withDetails ? detailIndices.size() : 0));
}

void Mesh::Upload() const {
    if (!m_gpu) {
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
