#pragma once

#include "engine/base/Color.h"
#include "engine/base/OrderedMap.h"
#include "engine/content/Asset.h"

#include <memory>
#include <vector>

namespace Zorvik {

class Mesh;
struct ModelColor;
struct ModelPart;

/// `Baked` is drawn into the ground's mask and suits what stands still; `Blob` is a soft ellipse for what moves. `Auto`
/// is a blob for a rigged model, baked for one of a metre or more, and none for the rest.
enum class ShadowKind { Auto, None, Blob, Baked };

/// Colours by the palette or slot name that they stand in for.
using ColorSwaps = OrderedMap<std::string, Color>;

/// A joint of a rigged model. At rest it is neither turned nor scaled.
struct Bone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    /// In the model.
    Vec3 position{0};
};

/// A thing composed of simple shapes. Its mesh is built when it is first drawn.
class Model : public Asset {
public:
    static constexpr std::string_view kFolder = "models";

    Model();
    ~Model() override;

    void Describe(Fields& fields) override;
    void Read(const DataNode& node, ContentReader& reader) override;

    /// Shared by all who ask for the same colours.
    const std::shared_ptr<Mesh>& GetMesh(const ColorSwaps& swaps = {}) const;
    /// Parents come first. Costs no mesh.
    const std::vector<Bone>& bones() const { return m_bones; }
    ShadowKind shadow() const { return m_shadow; }

private:
    friend class ModelBuilder;

    /// Reports the mistakes in a part and those inside it, and drops what would keep it from being built.
    void Validate(ModelPart& part, ContentReader& reader) const;
    void Validate(const ModelColor& color, ContentReader& reader) const;

    std::vector<ModelPart> m_parts;
    ColorSwaps m_slots;
    ShadowKind m_shadow = ShadowKind::Auto;
    int m_seed = 0;
    bool m_isBeingRead = false;
    std::vector<Bone> m_bones;
    mutable OrderedMap<ColorSwaps, std::shared_ptr<Mesh>> m_meshes;
};

} // namespace Zorvik
