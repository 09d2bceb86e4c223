/*
 * Turns a model, or several combined ones, into one mesh bound to bone objects, and adds it to the
 * draw list of each view that sees it. SetModel, SwapColor and Combine drop the mesh, and GetMesh
 * rebuilds it at the next need, looking the bones up again by name. Submit covers the visible
 * mesh, its blob shadow and its outline. TrackShadow runs apart from that and decides when the
 * baked shadow is removed or replaced, which SubmitShadow then draws from the pose stored at that
 * moment.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderScene.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorvik {
namespace {

// SharedValue picks its values by position in this table, so both lists must keep the same order.
constexpr ShaderProperty kProperties[] = {
    {"_Color", true},    {"_Opacity", false},     {"_Brightness", false},   {"_ClipIn", false},
    {"_ClipOut", false}, {"_OutlineColor", true}, {"_OutlineWidth", false},
};

/// How far limbs, wind and a blob shadow may reach beyond the bounds at rest.
constexpr float kCullMargin = 0.35f;
// A mesh shorter than this along all three axes gets no shadow of its own accord.
constexpr float kSmallestAutoBaked = 1;
constexpr Color kBlobColor{0.72f, 0.68f, 0.78f, 1};
constexpr float kBlobLift = 0.02f;
constexpr float kBlobFadeHeight = 3;
// How many frames in a row a pose must repeat before it counts as settled.
constexpr int kSettleFrames = 3;
/// A thing can shake this far, in metres, or change size by this share, and keep the shadow it has.
constexpr float kShadowSlack = 0.4f;
constexpr float kShadowScaleSlack = 0.2f;

// Takes the first registered outline on the object or an ancestor, which need not be the nearest
// one.
const ModelOutline* FindOutline(const SceneObject& start) {
    for (const Ref<ModelOutline>& outline : RenderScene::Get().outlines) {
        for (const SceneObject* object = &start; object; object = object->Parent()) {
            if (object == &outline->GetObject())
                return outline.Get();
        }
    }
    return nullptr;
}

// Adds up the lengths of the three axes, so turning changes nothing: an unscaled pose gives 3, one
// scaled by 1.3 gives 3.9.
float SizeOf(const Mat4& pose) {
    return glm::length(pose[0]) + glm::length(pose[1]) + glm::length(pose[2]);
}

} // namespace

void ModelRenderer::Describe(Fields& fields) {
    fields("model", m_model);
    fields("colors", m_colors);
    fields("rig", rig);
    fields("tint", tint);
    fields("brightness", brightness);
    fields("clipIn", clipIn);
    fields("clipOut", clipOut);
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
    fields("blendWeight", blendWeight);
    fields("shadow", shadow);
}

// Colour swaps outlive the model, while combined pieces do not.
void ModelRenderer::SetModel(const Ref<Model>& model) {
    m_model = model;
    m_pieces.clear();
    m_mesh = nullptr;
    BuildBones();
}

// Each piece has its own swaps, so the new colour goes to all of them as well as to the model's
// own.
void ModelRenderer::SwapColor(const std::string& name, Color replacement) {
    m_colors[name] = replacement;
    for (Piece& piece : m_pieces)
        piece.colors[name] = replacement;
    m_mesh = nullptr;
}

// Null entries and renderers without a model are skipped. If nothing is left, GetMesh falls back
// to this renderer's own model.
void ModelRenderer::Combine(std::span<const Ref<ModelRenderer>> pieces) {
    m_pieces.clear();
    for (const Ref<ModelRenderer>& piece : pieces) {
        if (piece && piece->m_model)
            m_pieces.push_back({piece->m_model, piece->m_colors});
    }
    m_mesh = nullptr;
    BuildBones();
}

// BindBones finds objects by name before making any, so pieces with the same skeleton end up
// sharing one set of bone objects.
void ModelRenderer::BuildBones() {
    std::vector<Ref<Transform>> transforms;
    if (m_model)
        BindBones(m_model->bones(), transforms);
    for (const Piece& piece : m_pieces)
        BindBones(piece.model->bones(), transforms);
}

// A parent must stand before its children in the list, because it is looked up among the
// transforms bound so far.
void ModelRenderer::BindBones(const std::vector<Bone>& bones, std::vector<Ref<Transform>>& transforms) const {
    const Ref<Transform> root = rig ? rig : GetTransform();
    transforms.clear();
    for (const Bone& bone : bones) {
        const Ref<Transform> parent = bone.parent < 0 ? root : transforms[bone.parent];
        SceneObject* object = root->GetObject().FindDescendant(bone.name);
        if (!object)
            object = &SceneObject::Create(bone.name, parent);
        // A template may hold a bare object of a bone's name to hang things on; it is put where the bone belongs.
        Transform& transform = object->GetTransform();
        const bool isMisplaced = transform.Parent() != parent;
        if (isMisplaced)
            transform.SetParent(parent, Keep::LocalPose);
        // A local position of exactly zero counts as not yet placed; any other is kept, so a
        // repeated call leaves posed bones alone. Bone positions are relative to the model, hence
        // the subtraction: a child at height 1.4 under a parent at 1 gets 0.4.
        if (isMisplaced || transform.LocalPosition() == Vec3(0))
            transform.SetLocalPosition(bone.position - (bone.parent < 0 ? Vec3(0) : bones[bone.parent].position));
        transforms.emplace_back(transform);
    }
}

// Bones are looked up only when the mesh is built, so a `rig` set later takes effect with the next
// rebuild.
const std::shared_ptr<Mesh>& ModelRenderer::GetMesh() {
    if (m_mesh || (!m_model && m_pieces.empty()))
        return m_mesh;
    // Pieces are appended to a fresh mesh, so no model's own mesh is written to.
    m_mesh = m_pieces.empty() ? m_model->GetMesh(m_colors) : std::make_shared<Mesh>();
    for (const Piece& piece : m_pieces)
        m_mesh->Append(*piece.model->GetMesh(piece.colors));

    // A bone without an object still gets a null entry, which keeps m_bones in step with the
    // mesh's bones.
    const SceneObject& root = rig ? rig->GetObject() : GetObject();
    m_bones.clear();
    for (const Bone& bone : m_mesh->bones) {
        const SceneObject* object = root.FindDescendant(bone.name);
        m_bones.emplace_back(object ? &object->GetTransform() : nullptr);
    }
    return m_mesh;
}

std::span<const ShaderProperty> ModelRenderer::Properties() const {
    return kProperties;
}

std::optional<Vec4> ModelRenderer::SharedValue(std::string_view name) const {
    const Vec4 values[] = {tint.ToVec4(),         Vec4(1),           Vec4(brightness), Vec4(clipIn), Vec4(clipOut),
                           outlineColor.ToVec4(), Vec4(outlineWidth)};
    // This checks only the count; a wrong order would go unnoticed.
    static_assert(std::size(values) == std::size(kProperties));
    const ShaderProperty* property = std::ranges::find(kProperties, name, &ShaderProperty::name);
    return property == std::end(kProperties) ? std::nullopt : std::optional(values[property - kProperties]);
}

// These are the bounds at rest, moved by this object's transform; posed bones do not widen them.
// The call also builds the mesh, which Submit relies on.
Bounds ModelRenderer::WorldBounds() {
    const Mesh* mesh = GetMesh().get();
    return mesh ? mesh->bounds.Transformed(GetTransform().LocalToWorld()) : Bounds();
}

void ModelRenderer::Submit(DrawList& list, const View& view) {
    const Bounds bounds = WorldBounds();
    if (bounds.empty() || bounds.min == bounds.max || !view.frustum.Sees(bounds.Grown(kCullMargin)))
        return;
    const Mesh& mesh = *m_mesh;
    const Mat4& pose = GetTransform().LocalToWorld();
    MeshInstance instance(pose);
    // An override replaces the field, except that opacity multiplies: a tint alpha of 0.8 with
    // "_Opacity" 0.5 gives 0.4.
    instance.color = overrides.ValueOr("_Color", tint.ToVec4());
    instance.color.a *= overrides.ValueOr("_Opacity", Vec4(1)).x;
    instance.amount = overrides.ValueOr("_Brightness", Vec4(brightness)).x;
    instance.clipIn = overrides.ValueOr("_ClipIn", Vec4(clipIn)).x;
    instance.clipOut = overrides.ValueOr("_ClipOut", Vec4(clipOut)).x;
    instance.morph = blendWeight / 100;
    // Shares of 0.6 and 0.4 already hide the whole length.
    if (instance.color.a <= 0 || instance.clipIn + instance.clipOut >= 1)
        return;
    // Characters walk out of the way by themselves; what stands still fades, and so does a load that hides its bearer.
    if (view.sight && m_bones.empty()) {
        const Transform& transform = GetTransform();
        instance.color.a *= transform.IsChildOf(*view.sight->owner)
                                ? view.sight->OpacityOfOwn(transform, mesh, pose, view.position)
                                : view.sight->OpacityOf(mesh, pose, view.position);
    }

    // The pass is chosen after fading for sight, so a faded model moves to the see-through pass. A
    // negative determinant means a mirroring scale, such as -1 on one axis, which reverses the
    // winding of triangles.
    MeshStyle style{instance.color.a < 1 ? MeshStyle::Pass::SeeThrough : MeshStyle::Pass::Solid, !m_bones.empty(),
                    mesh.hasMorph, instance.clipIn > 0 || instance.clipOut > 0, glm::determinant(glm::mat3(pose)) < 0};
    if (style.isRigged) {
        // Slot 0 and the slots of missing bones keep the renderer's own pose; bone i goes to slot
        // i + 1.
        const std::span poses = list.BeginRig(m_bones.size() + 1);
        std::ranges::fill(poses, instance.rows);
        for (size_t i = 0; i < m_bones.size(); ++i) {
            // Subtracting the rest position first makes points relative to the bone: with a bone
            // at height 1, a point at 1.2 becomes 0.2 and then follows the bone.
            if (m_bones[i])
                poses[i + 1] = MeshInstance(glm::translate(m_bones[i]->LocalToWorld(), -mesh.bones[i].position)).rows;
        }
    }
    list.Add(mesh, style, instance);
    if (EffectiveShadow(mesh) == ShadowKind::Blob)
        SubmitBlob(list, mesh);

    // The instance is used again for the outline, with `amount` now holding the width instead of
    // the brightness. A ModelOutline is only looked for when this renderer has no width itself.
    instance.amount = overrides.ValueOr("_OutlineWidth", Vec4(outlineWidth)).x;
    instance.color = overrides.ValueOr("_OutlineColor", outlineColor.ToVec4());
    if (const ModelOutline* outline = instance.amount > 0 ? nullptr : FindOutline(GetObject())) {
        instance.amount = outline->width;
        instance.color = outline->color.ToVec4();
    }
    if (instance.amount > 0 && style.pass == MeshStyle::Pass::Solid) {
        style.pass = MeshStyle::Pass::Outline;
        list.Add(mesh, style, instance);
    }
}

// The renderer's choice comes first, then the model's, then a guess from the mesh. Combined pieces
// may disagree, so their models are not asked. The mesh must come from GetMesh, which guarantees a
// model when there are no pieces.
ShadowKind ModelRenderer::EffectiveShadow(const Mesh& mesh) const {
    if (shadow != ShadowKind::Auto)
        return shadow;
    if (m_pieces.empty() && m_model->shadow() != ShadowKind::Auto)
        return m_model->shadow();
    if (!mesh.bones.empty())
        return ShadowKind::Blob;
    const bool isSmall = glm::all(glm::lessThan(mesh.bounds.size(), Vec3(kSmallestAutoBaked)));
    return isSmall ? ShadowKind::None : ShadowKind::Baked;
}

void ModelRenderer::SubmitBlob(DrawList& list, const Mesh& mesh) const {
    const Transform& transform = GetTransform();
    const Vec3 size = mesh.bounds.size() * glm::abs(transform.WorldScale());
    const Vec3 forward = transform.Forward();
    // Facing almost straight up or down leaves too little horizontal direction to normalize.
    const Vec3 ahead = std::abs(forward.y) > 0.99f ? kForward : Normalized(Vec3(forward.x, 0, forward.z));
    const float height = transform.Position().y;
    Vec3 center = transform.TransformPoint(mesh.bounds.center()) - kSunDirection * (size.y * 0.15f);
    // Only x and z of the shift along the sun remain. At height 2 the blob lies at 0.02 with an
    // alpha of 1/3; at height -1 it follows down to -0.98 at full alpha.
    center.y = std::min(height, 0.0f) + kBlobLift;
    list.AddBlob({center, glm::cross(kUp, ahead) * (size.x * 0.62f), ahead * (size.z * 0.62f),
                  kBlobColor.WithAlpha(Clamp01(1 - height / kBlobFadeHeight))});
}

void ModelRenderer::TrackShadow(bool isAtRest) {
    const std::shared_ptr<Mesh>& mesh = GetMesh();
    if (!mesh || EffectiveShadow(*mesh) != ShadowKind::Baked)
        return RemoveBakedShadow();

    const Mat4& pose = GetTransform().LocalToWorld();
    // Both counters need exact equality and stop at kSettleFrames. Turning resets only the second,
    // moving resets both.
    m_framesInPlace = pose[3] == m_lastPose[3] ? std::min(m_framesInPlace + 1, kSettleFrames) : 0;
    m_framesStill = pose == m_lastPose ? std::min(m_framesStill + 1, kSettleFrames) : 0;
    m_lastPose = pose;
    // This comes after the counters so that they keep running while the shadow is up to date.
    if (m_baked.mesh == mesh && m_baked.pose == pose)
        return;
    // A shadow left behind goes at once, even though its replacement has to wait until the object
    // settles.
    if (glm::distance(pose[3], m_baked.pose[3]) > kShadowSlack)
        RemoveBakedShadow();

    // What turns on the spot keeps its first shadow; what grows gets a new one every so often.
    const bool isOutdated =
        m_baked.mesh != mesh || std::abs(SizeOf(pose) - SizeOf(m_baked.pose)) > SizeOf(pose) * kShadowScaleSlack;
    // Growing from scale 1 to 1.3 changes the size by 0.9, more than the allowed 0.78, so a new
    // shadow is due once the position has held; at 1.2 it is 0.6 against 0.72 and the old one
    // stays.
    if (!isAtRest && m_framesStill < kSettleFrames && !(isOutdated && m_framesInPlace == kSettleFrames))
        return;
    // The old area is invalidated before the new one is stored, or the old shadow would linger
    // where the two do not overlap.
    RemoveBakedShadow();
    m_baked = {mesh, pose, ShadowArea(mesh->bounds.Transformed(pose))};
    RenderScene::Get().InvalidateShadows(m_baked.area);
}

// Uses the stored pose, not the current one, so a redraw caused by a neighbour does not shift this
// shadow.
void ModelRenderer::SubmitShadow(DrawList& list, const Rect& area) {
    if (m_baked.mesh && m_baked.area.Overlaps(area))
        list.AddShadow(*m_baked.mesh, m_baked.pose);
}

void ModelRenderer::RemoveBakedShadow() {
    if (!m_baked.mesh)
        return;
    RenderScene::Get().InvalidateShadows(m_baked.area);
    // A null mesh marks that nothing is baked; the old pose and area then no longer count.
    m_baked.mesh = nullptr;
}

void ModelRenderer::OnDisable() {
    Renderer::OnDisable();
    RemoveBakedShadow();
}

void ModelOutline::Describe(Fields& fields) {
    fields("width", width);
    fields("color", color);
}

// Being in this list is what makes an outline findable, so a disabled one has no effect.
void ModelOutline::OnEnable() {
    RenderScene::Get().outlines.emplace_back(this);
}

void ModelOutline::OnDisable() {
    RemoveFirst(RenderScene::Get().outlines, this);
}

} // namespace Zorvik
