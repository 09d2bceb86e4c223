#pragma once

#include "engine/base/Random.h"
#include "engine/render/ModelPart.h"

namespace Zorvik {

/// Walks the parts of a model, with all their copies, to make its skeleton or its mesh.
class ModelBuilder {
public:
    /// Reports the mistakes about bones.
    static std::vector<Bone> BuildSkeleton(const Model& model, ContentReader& reader);
    static std::shared_ptr<Mesh> BuildMesh(const Model& model, const ColorSwaps& swaps);

private:
    /// What a part hands down to those inside it.
    struct Context {
        Mat4 pose{1};
        /// The pose at the full weight of the blend shape.
        Mat4 morphedPose{1};
        int bone = -1;
        const ColorSwaps* swaps = nullptr;
        /// From bottom to top.
        const std::vector<ModelColor>* gradient = nullptr;
        int sides = 8;
        bool isFaceted = false;
        bool isElectric = false;
        float bend = 0;
        float sway = 0;
        float glow = 0;
    };

    explicit ModelBuilder(const Model& model) : m_random(model.m_seed) {}

    void AddModel(const Model& model, Context context);
    void AddPart(const ModelPart& part, Context context);
    /// `around` and `offset` place this copy before the part's own pose applies.
    void AddCopy(const ModelPart& part, Context context, int copy, const Mat4& around, Vec3 offset, int step);
    void AttachToBone(const ModelPart& part, Context& context, int copy);
    void AddBone(const ModelPart& part, Context& context, int copy);
    void AddShape(const ModelPart& part, const Context& context);
    /// Tells each vertex how far along the model it is: along its tubes if it has any, else along z.
    void MeasureAlong();
    Vec3 Jitter(const std::optional<Vec3>& range);
    void Error(const ModelPart& part, std::string what) const;

    RandomStream m_random;
    std::vector<Bone> m_bones;
    /// Only one of these two is set.
    Mesh* m_mesh = nullptr;
    ContentReader* m_reader = nullptr;
    /// The points of the longest tube.
    std::vector<Vec3> m_spine;
};

} // namespace Zorvik
