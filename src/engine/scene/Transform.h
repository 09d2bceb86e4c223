#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// The position, rotation and scale of a scene object, and its place in the hierarchy. Every object has one.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalEuler() const { return ToEuler(m_localRotation); }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Turns +z into a direction; a zero vector changes nothing.
    void Face(Vec3 direction, Vec3 up = kUp);
    void LookAt(Vec3 point, Vec3 up = kUp) { Face(point - Position(), up); }

    const Mat4& LocalToWorld() const {
        if (m_isStale)
            UpdateWorld();
        return m_localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Changes whenever the pose in the world may have; lets systems skip what stands still.
    uint32_t Revision() const {
        LocalToWorld();
        return m_revision;
    }

    /// Absent for a root.
    Ref<Transform> Parent() const { return ParentOrNull(); }
    /// Becomes the last child of `parent`, or a root.
    void SetParent(const Ref<Transform>& parent, Keep keep = Keep::WorldPose);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int ChildCount() const { return int(GetObject().Children().size()); }
    Transform& Child(int index) const { return GetObject().Children().at(index)->GetTransform(); }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

protected:
    /// For kinds of transform that derive their position from something else.
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged(Keep) {}
    /// A child was added, removed, moved in the order, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// Moves it without calling OnLocalPositionSet.
    void PlaceLocally(Vec3 position);

private:
    friend class SceneObject;
    friend class TemplateBuilder;
    friend class World;

    Transform* ParentOrNull() const;
    void Invalidate();
    void UpdateWorld() const;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    mutable Mat4 m_localToWorld;
    mutable Quat m_worldRotation;
    mutable Vec3 m_worldScale{1};
    mutable uint32_t m_revision = 0;
    mutable bool m_isStale = true;
};

} // namespace Zorvik
