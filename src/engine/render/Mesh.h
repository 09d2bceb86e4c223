#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Model.h"

namespace Zorvik {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0};
    /// The way an outline grows: the same for all vertices of a corner, so that it does not split there.
    Vec3 hull{0};
    /// How far the blend shape moves it.
    Vec3 morph{0};
    /// Alpha is how much it glows.
    glm::u8vec4 color{0};
    uint8_t sway = 0;
    uint8_t electric = 0;
    /// Its place between the model's start and end, for clipping.
    uint8_t along = 0;
    /// One more than the index of its bone; zero for none.
    uint8_t bone = 0;
};

/// One placing of a mesh, as the model shader reads it.
struct MeshInstance {
    MeshInstance() = default;
    explicit MeshInstance(const Mat4& pose) : rows(glm::transpose(pose)) {}

    glm::mat3x4 rows{1};
    Vec4 color{1};
    /// The brightness; for an outline its width; for a shadow 1 if it is the contact shadow.
    float amount = 0;
    float clipIn = 0;
    float clipOut = 0;
    /// The blend shape, 0 to 1.
    float morph = 0;
};

/// Coloured triangles, ready to draw.
class Mesh {
public:
    static constexpr size_t kMaxBones = 47;

    /// Adds another mesh at a pose. Bones of the same name become one.
    void Append(const Mesh& other, const Mat4& pose = Mat4(1));
    /// Empties it and keeps its memory.
    void Clear();
    int TriangleCount() const { return int(indices.size() + detailIndices.size()) / 3; }
    /// Boxes in its own space that hold all of its triangles: its rough shape, for telling whether it stands in the
    /// way of a line. Made at the first call after a change.
    const std::vector<Bounds>& Blocks() const;

    /// Draws with the shader in use; uploads the mesh first if it has changed.
    void Draw(const std::vector<MeshInstance>& instances, bool withDetails) const;

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    /// Pieces too small to have an outline or a shadow of their own, such as eyes.
    std::vector<uint32_t> detailIndices;
    std::vector<Bone> bones;
    /// At rest, with and without the blend shape.
    Bounds bounds;
    bool hasMorph = false;

private:
    void Upload() const;

    mutable std::unique_ptr<GpuMesh> m_gpu;
    mutable bool m_isUploaded = false;
    mutable std::vector<Bounds> m_blocks;
    mutable bool m_hasBlocks = false;
};

} // namespace Zorvik
