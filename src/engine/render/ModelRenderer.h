#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace Zorvik {

/// Draws a model. Its properties are "_Color", "_Opacity", "_Brightness", "_ClipIn", "_ClipOut", "_OutlineColor" and
/// "_OutlineWidth". The bones of a rigged model are objects below `rig`, found or made by name.
class ModelRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    const Ref<Model>& model() const { return m_model; }
    void SetModel(const Ref<Model>& model);
    /// Draws everything of that palette or slot name in another colour.
    void SwapColor(const std::string& name, Color replacement);
    /// Shows the models of these renderers, in their colours, as one mesh in place of its own. They share a skeleton.
    void Combine(std::span<const Ref<ModelRenderer>> pieces);
    /// Makes the bone objects that are missing. It happens at creation; call it to have them earlier.
    void BuildBones();

    std::span<const ShaderProperty> Properties() const override;
    std::optional<Vec4> SharedValue(std::string_view name) const override;
    Bounds WorldBounds() override;
    void Submit(DrawList& list, const View& view) override;
    void TrackShadow(bool isAtRest) override;
    void SubmitShadow(DrawList& list, const Rect& area) override;

    /// Where the bones hang; by default this object.
    Ref<Transform> rig;
    /// Multiplies the model's colours. Alpha below 1 makes it see-through.
    Color tint = kWhite;
    /// Added to the lit colour.
    float brightness = 0;
    /// The shares of its length that are hidden at the end and at the start.
    float clipIn = 0;
    float clipOut = 0;
    /// Metres; zero leaves it to a ModelOutline above.
    float outlineWidth = 0;
    Color outlineColor = kOutlineColor;
    /// Of the blend shape, 0 to 100.
    float blendWeight = 0;
    /// `Auto` leaves it to the model.
    ShadowKind shadow = ShadowKind::Auto;

    static constexpr Color kOutlineColor = Color::FromRgb(0x5B3426);

protected:
    void OnCreate() override { BuildBones(); }
    void OnDisable() override;

private:
    struct Piece {
        Ref<Model> model;
        ColorSwaps colors;
    };

    /// What the shadow mask holds of this renderer.
    struct BakedShadow {
        std::shared_ptr<Mesh> mesh;
        Mat4 pose{1};
        Rect area;
    };

    /// Null without a model.
    const std::shared_ptr<Mesh>& GetMesh();
    ShadowKind EffectiveShadow(const Mesh& mesh) const;
    void SubmitBlob(DrawList& list, const Mesh& mesh) const;
    void BindBones(const std::vector<Bone>& bones, std::vector<Ref<Transform>>& transforms) const;
    void RemoveBakedShadow();

    Ref<Model> m_model;
    ColorSwaps m_colors;
    std::vector<Piece> m_pieces;
    std::shared_ptr<Mesh> m_mesh;
    /// One for each bone of the mesh.
    std::vector<Ref<Transform>> m_bones;

    BakedShadow m_baked;
    Mat4 m_lastPose{1};
    int m_framesInPlace = 0;
    int m_framesStill = 0;
};

/// Outlines every model on and below its object: the player with whatever is being carried.
class ModelOutline : public Component {
public:
    void Describe(Fields& fields) override;

    float width = 0.03f;
    Color color = ModelRenderer::kOutlineColor;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zorvik
