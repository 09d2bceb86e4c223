/*
 * Once per frame, in the CameraRig phase, picks the virtual camera with the highest priority and
 * writes its shot to this object's transform and Camera. When the pick changes, SwitchTo chooses a
 * blend and keeps the old shot as the starting point; the following frames mix the two until the
 * blend time runs out. With no candidate, the last pose stays.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"

namespace Zorvik {

void CameraBlend::Describe(Fields& fields) {
    fields("duration", duration);
    fields("ease", ease);
}

void CameraBlendTable::Entry::Describe(Fields& fields) {
    fields("from", from);
    fields("to", to);
    blend.Describe(fields);
}

void CameraBlendTable::Describe(Fields& fields) {
    fields("entries", entries);
}

const CameraBlend* CameraBlendTable::Find(std::string_view from, std::string_view to) const {
    const CameraBlend* best = nullptr;
    // Starting below 0 lets an entry with two wildcards, which names nothing, still win when it is
    // the only fit.
    int bestNamed = -1;
    for (const Entry& entry : entries) {
        const bool fits =
            (entry.from == from || entry.from == kAnyCamera) && (entry.to == to || entry.to == kAnyCamera);
        const int named = int(entry.from == from) + int(entry.to == to);
        // Ties keep the earlier entry: for A to B, "A to any" and "any to B" both score 1, so
        // their order in the table decides.
        if (fits && named > bestNamed) {
            best = &entry.blend;
            bestNamed = named;
        }
    }
    return best;
}

void CameraBrain::Describe(Fields& fields) {
    fields("defaultBlend", defaultBlend);
    fields("customBlends", customBlends);
}

void CameraBrain::Check(ContentCheck& check) {
    if (!m_camera)
        check.Error("a CameraBrain needs a Camera on its object");
}

void CameraBrain::OnLink() {
    m_camera = GetComponent<Camera>();
}

void CameraBrain::OnCreate() {
    Engine::Get().On(FramePhase::CameraRig).Add(this, &CameraBrain::Direct);
}

void CameraBrain::Direct() {
    if (!IsActiveAndEnabled())
        return;
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& candidate : VirtualCamera::All()) {
        if (!best || candidate->priority >= best->priority)
            best = candidate;
    }
    if (!best)
        return;
    // Must precede the new shot, because SwitchTo saves last frame's m_shot as the start of the
    // blend.
    if (best != m_live)
        SwitchTo(*best);

    m_shot = m_live->Shoot(Time::Delta());
    m_blendTime += Time::Delta();
    // A duration of 0 is never blending, which also keeps the division below from dividing by
    // zero.
    if (IsBlending()) {
        // If the outgoing camera is destroyed midway, its last shot stays as the still to blend
        // from.
        if (m_outgoing)
            m_outgoingShot = m_outgoing->Shoot(Time::Delta());
        const float t = Eased(m_blend.ease, m_blendTime / m_blend.duration);
        m_shot = {LerpUnclamped(m_outgoingShot.position, m_shot.position, t),
                  Slerp(m_outgoingShot.rotation, m_shot.rotation, t),
                  LerpUnclamped(m_outgoingShot.fieldOfView, m_shot.fieldOfView, t)};
    }
    GetTransform().SetPosition(m_shot.position);
    GetTransform().SetRotation(m_shot.rotation);
    m_camera->fieldOfView = m_shot.fieldOfView;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // Must be read before m_blend and m_blendTime change. An interrupted blend goes on from the
    // mixed shot last shown, so the picture does not jump.
    m_outgoing = IsBlending() ? Ref<VirtualCamera>() : m_live;
    m_outgoingShot = m_shot;
    const CameraBlend* custom = customBlends && m_live ? customBlends->Find(m_live->Name(), next.Name()) : nullptr;
    // Tests the id, not the reference: a destroyed live camera is absent but not null, so its
    // successor still gets the default blend. Only the very first camera cuts, having no earlier
    // shot to start from.
    const bool isFirst = m_live.Id().IsNull();
    m_blend = isFirst ? CameraBlend() : custom ? *custom : defaultBlend;
    m_blendTime = 0;
    m_live = next;
    next.Snap();
    onCameraActivated(next);
}

} // namespace Zorvik
