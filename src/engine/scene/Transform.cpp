/*
 * Keeps a local pose for each object and derives the world pose from it on demand. Setters change
 * local values and mark the transform and everything below it stale; the next world read calls
 * UpdateWorld, which refreshes the ancestors first. World setters convert into the parent's space
 * and then go through the local ones. SetParent and SetSiblingIndex change the tree itself and
 * tell the parents concerned.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Log.h"

namespace Zorvik {
namespace {

/// Divides axis by axis; where the divisor is 0 the fallback holds.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

} // namespace

// The hook runs even when the position is unchanged, while PlaceLocally invalidates only on a real
// change.
void Transform::SetLocalPosition(Vec3 position) {
    PlaceLocally(position);
    OnLocalPositionSet();
}

void Transform::PlaceLocally(Vec3 position) {
    if (position != std::exchange(m_localPosition, position))
        Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation != std::exchange(m_localRotation, rotation))
        Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale != std::exchange(m_localScale, scale))
        Invalidate();
}

Quat Transform::Rotation() const {
    // Called for its side effect: it refreshes m_worldRotation if the transform is stale.
    LocalToWorld();
    return m_worldRotation;
}

Vec3 Transform::WorldScale() const {
    LocalToWorld();
    return m_worldScale;
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentOrNull();
    // World rotation is parent times local, so the parent's is undone from the left: 120 degrees
    // under a parent turned 90 about the same axis gives 30 locally. The conjugate is the inverse
    // only for unit quaternions, hence the normalizing.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::Face(Vec3 direction, Vec3 up) {
    if (Normalized(direction) != Vec3(0))
        SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentOrNull();
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes position, rotation and scale in that order, after the ancestors have been undone. At
    // position x = 10 with scale 2 and no rotation, world x = 14 gives (14 - 10) / 2 = 2.
    return Divide(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale, Vec3(0));
}

void Transform::SetParent(const Ref<Transform>& parent, Keep keep) {
    SceneObject& object = GetObject();
    if (parent.Get() == ParentOrNull())
        return;
    if (object.IsTemplate() || (parent && (parent->IsChildOf(*this) || parent->GetObject().IsTemplate()))) {
        Log::Error(this, "An object cannot be moved under itself, into a template or out of one.");
        return;
    }

    // The world pose must be read before the move, because afterwards it would be computed from
    // the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneObject::Adopt(object.Detach(), parent ? &parent->GetObject() : nullptr);
    if (keep == Keep::WorldPose) {
        PlaceLocally(parent ? parent->InverseTransformPoint(position) : position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes 3; on an axis where the parent's
        // scale is 0, the old local scale stays.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale(), m_localScale) : scale);
    }
    OnParentChanged(keep);
    // Comes last, so hooks that it triggers find the new parent and the final pose.
    object.RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* parent = ParentOrNull();
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    const auto& siblings = GetObject().Siblings();
    const auto found = std::ranges::find(siblings, &GetObject(), &std::unique_ptr<SceneObject>::get);
    return found == siblings.end() ? 0 : int(found - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (GetObject().m_isTemplateRoot)
        return;
    auto& siblings = GetObject().Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to)
        return;
    // In A B C D, moving A to index 2 rotates the first three into B C A D; moving D to index 1
    // takes the other branch and gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (Transform* parent = ParentOrNull())
        parent->OnChildrenChanged();
}

Transform* Transform::ParentOrNull() const {
    const SceneObject* parent = GetObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Everything under a stale transform is stale, so the walk can stop at one.
void Transform::Invalidate() {
    if (std::exchange(m_isStale, true))
        return;
    for (const auto& child : GetObject().Children())
        child->GetTransform().Invalidate();
}

void Transform::UpdateWorld() const {
    m_localToWorld = Compose(m_localPosition, m_localRotation, m_localScale);
    m_worldRotation = m_localRotation;
    m_worldScale = m_localScale;
    if (const Transform* parent = ParentOrNull()) {
        // This call must come first: it also refreshes the parent's rotation and scale, which the
        // next two steps read directly.
        m_localToWorld = parent->LocalToWorld() * m_localToWorld;
        m_worldRotation = parent->m_worldRotation * m_localRotation;
        m_worldScale *= parent->m_worldScale;
    }
    m_isStale = false;
    // Counts recomputations, so several changes between two reads raise it only once.
    ++m_revision;
}

} // namespace Zorvik
