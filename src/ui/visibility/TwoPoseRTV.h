#pragma once

#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

class LayoutElement;

/// An animator whose pose 0 is hidden and whose pose 1 is visible.
class ATwoPoseRTV : public ARectTransformVisibility {
public:
    using ARectTransformVisibility::SetPosIndex;
    using ARectTransformVisibility::SetVisible;

    void SetVisible(bool visible, std::optional<float> duration = {}, float delay = 0,
                    const Callback<>& onFinishedAction = {}) override;
    /// Never calls back.
    void SetPosIndex(int posIndex, std::optional<float> duration = {}, float delay = 0,
                     const Callback<>& onFinishedAction = {}) override;

protected:
    void OnCanvasParentEnabled() override;
    bool IsPoseVisible(int index) const override { return index == 1; }
    void ApplyPose(const PoseChange& change) final;
    /// All but the fade.
    virtual void ApplyMotion(const PoseChange& change, bool visible) = 0;
};

/// Grows from nothing to the scale that it has when first used, unless told other scales.
class ScaleRTV : public ATwoPoseRTV {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyMotion(const PoseChange& change, bool visible) override;

    bool m_specifyHiddenScale = false;
    Vec3 m_hiddenScale;
    bool m_specifyVisibleScale = false;
    Vec3 m_visibleScale{1};
};

/// Grows from nothing to the size that it has when first used, unless told other sizes.
class SizeDeltaRTV : public ATwoPoseRTV {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyMotion(const PoseChange& change, bool visible) override;

    bool m_specifyHiddenSize = false;
    Vec2 m_hiddenSize;
    bool m_specifyVisibleSize = false;
    Vec2 m_visibleSize;
};

/// An animator that makes room for its element in a layout group.
class ALayoutRTV : public ATwoPoseRTV {
public:
    void Describe(Fields& fields) override;
    void GetRefs() override;

protected:
    Ref<LayoutElement> m_layoutElement;
};

/// Moves the least size that the element asks for.
class LayoutMinSizeRTV : public ALayoutRTV {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyMotion(const PoseChange& change, bool visible) override;

    Vec2 m_hiddenMinSize;
    Vec2 m_visibleMinSize;
};

/// Moves the size that the element prefers.
class LayoutPreferedSizeRTV : public ALayoutRTV {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyMotion(const PoseChange& change, bool visible) override;

    Vec2 m_hiddenPreferedSize;
    Vec2 m_visiblePreferedSize;
};

/// Moves the preferred width, the preferred height, or each on its own.
class LayoutSplitPreferedSizeRTV : public ALayoutRTV {
public:
    void Describe(Fields& fields) override;

private:
    void ApplyMotion(const PoseChange& change, bool visible) override;
    int StartNoticeCount() const override { return m_animateX && m_animateY ? 2 : 1; }
    void ApplyAxis(const PoseChange& change, int axis, float size) const;

    bool m_animateX = true;
    bool m_animateY = true;
    /// x when hidden, y when visible.
    Vec2 m_hiddenVisiblePreferedSizeX;
    Vec2 m_hiddenVisiblePreferedSizeY;
};

/// Slides in from `hideOffset` away; with no offset it only fades.
class MoveFadeRTV : public ATwoPoseRTV {
public:
    void Describe(Fields& fields) override;

    Vec3 hideOffset;

private:
    void ApplyMotion(const PoseChange& change, bool visible) override;
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    bool m_specifyPoses = false;
    Vec3 m_hiddenPos;
    Vec3 m_visiblePos;
    /// Where it stood when first used.
    std::optional<Vec3> m_restPosition;
};

} // namespace Zorvik
