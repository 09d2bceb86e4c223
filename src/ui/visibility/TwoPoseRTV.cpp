/*
 * Animates elements that have just a hidden and a visible pose, numbered 0 and 1. The shared base
 * passes the choice to ChangePose, and its ApplyPose fades the canvas group and then calls
 * ApplyMotion, where each subclass moves its own property: scale, size, layout size or position.
 * Some subclasses take the visible value from the element itself at the first change, so that
 * change has to find the element in its visible state. The layout ones work from configured sizes
 * alone.
 */
#include "ui/visibility/TwoPoseRTV.h"

#include "engine/Essentials.h"
#include "engine/ui/Layout.h"
#include "ui/Links.h"
#include "ui/visibility/PoseChange.h"

namespace Zorvik {

void ATwoPoseRTV::SetVisible(bool visible, std::optional<float> duration, float delay,
                             const Callback<>& onFinishedAction) {
    ChangePose(visible ? 1 : 0, duration, delay, onFinishedAction);
}

void ATwoPoseRTV::SetPosIndex(int posIndex, std::optional<float> duration, float delay, const Callback<>&) {
    // Going through IsPoseVisible reduces the index to a visibility, which SetVisible turns back
    // into 0 or 1.
    SetVisible(IsPoseVisible(posIndex), duration, delay);
}

void ATwoPoseRTV::OnCanvasParentEnabled() {
    if (!m_autoShowFromHiddenOnCanvasEnable)
        return;
    // With a hideDelay of 0 this puts the element in its hidden pose at once, so that the animated
    // show has somewhere to start from.
    SetVisible(false, 0.0f);
    SetVisible(true);
}

void ATwoPoseRTV::ApplyPose(const PoseChange& change) {
    const bool visible = IsPoseVisible(m_currentIndex);
    change.Fade(m_canvasGroup, visible ? 1 : 0);
    ApplyMotion(change, visible);
}

void ScaleRTV::Describe(Fields& fields) {
    ATwoPoseRTV::Describe(fields);
    fields("m_specifyHiddenScale", m_specifyHiddenScale);
    fields("m_hiddenScale", m_hiddenScale);
    fields("m_specifyVisibleScale", m_specifyVisibleScale);
    fields("m_visibleScale", m_visibleScale);
}

void ScaleRTV::ApplyMotion(const PoseChange& change, bool visible) {
    // The exchange returns the old flag and sets it, so the scale is read once at most. An element
    // at scale 2 that is first hidden stores 2, shrinks to 0 and later grows back to 2. Reading it
    // only when showing would store the 0.
    if (!std::exchange(m_specifyVisibleScale, true))
        m_visibleScale = Element()->LocalScale();
    const Vec3 hidden = m_specifyHiddenScale ? m_hiddenScale : Vec3(0);
    change.MoveProperty(Element(), &Transform::LocalScale, &Transform::SetLocalScale,
                        visible ? m_visibleScale : hidden);
}

void SizeDeltaRTV::Describe(Fields& fields) {
    ATwoPoseRTV::Describe(fields);
    fields("m_specifyHiddenSize", m_specifyHiddenSize);
    fields("m_hiddenSize", m_hiddenSize);
    fields("m_specifyVisibleSize", m_specifyVisibleSize);
    fields("m_visibleSize", m_visibleSize);
}

void SizeDeltaRTV::ApplyMotion(const PoseChange& change, bool visible) {
    // Captured once, as in ScaleRTV: an element of 300 by 80 remembers that size before its first
    // hide. A size given in the configuration is never overwritten.
    if (!std::exchange(m_specifyVisibleSize, true))
        m_visibleSize = m_rectTfm->SizeDelta();
    const Vec2 hidden = m_specifyHiddenSize ? m_hiddenSize : Vec2(0);
    change.MoveProperty(m_rectTfm, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta,
                        visible ? m_visibleSize : hidden);
}

void ALayoutRTV::Describe(Fields& fields) {
    ATwoPoseRTV::Describe(fields);
    fields("m_layoutElement", m_layoutElement);
}

// The base's OnLink calls this override, so the layout element is linked together with the
// rectangle and the canvas group.
void ALayoutRTV::GetRefs() {
    ATwoPoseRTV::GetRefs();
    LinkSibling(*this, m_layoutElement);
}

void LayoutMinSizeRTV::Describe(Fields& fields) {
    ALayoutRTV::Describe(fields);
    fields("m_hiddenMinSize", m_hiddenMinSize);
    fields("m_visibleMinSize", m_visibleMinSize);
}

// Both ends are configured, so nothing is read from the element beforehand and the first change
// may start from any size.
void LayoutMinSizeRTV::ApplyMotion(const PoseChange& change, bool visible) {
    change.MoveProperty(m_layoutElement, &LayoutElement::MinSize, &LayoutElement::SetMinSize,
                        visible ? m_visibleMinSize : m_hiddenMinSize);
}

void LayoutPreferedSizeRTV::Describe(Fields& fields) {
    ALayoutRTV::Describe(fields);
    fields("m_hiddenPreferedSize", m_hiddenPreferedSize);
    fields("m_visiblePreferedSize", m_visiblePreferedSize);
}

void LayoutPreferedSizeRTV::ApplyMotion(const PoseChange& change, bool visible) {
    change.MoveProperty(m_layoutElement, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize,
                        visible ? m_visiblePreferedSize : m_hiddenPreferedSize);
}

void LayoutSplitPreferedSizeRTV::Describe(Fields& fields) {
    ALayoutRTV::Describe(fields);
    fields("m_animateX", m_animateX);
    fields("m_animateY", m_animateY);
    fields("m_hiddenVisiblePreferedSizeX", m_hiddenVisiblePreferedSizeX);
    fields("m_hiddenVisiblePreferedSizeY", m_hiddenVisiblePreferedSizeY);
}

void LayoutSplitPreferedSizeRTV::ApplyMotion(const PoseChange& change, bool visible) {
    // Each pair holds the hidden size and then the visible one: with (0, 120) for X, showing goes
    // to 120. An axis that is switched off keeps its preferred size.
    if (m_animateX)
        ApplyAxis(change, 0, m_hiddenVisiblePreferedSizeX[visible ? 1 : 0]);
    if (m_animateY)
        ApplyAxis(change, 1, m_hiddenVisiblePreferedSizeY[visible ? 1 : 0]);
}

void LayoutSplitPreferedSizeRTV::ApplyAxis(const PoseChange& change, int axis, float size) const {
    const auto get = [element = m_layoutElement, axis] { return element->PreferredSize()[axis]; };
    const auto set = [element = m_layoutElement, axis](float value) {
        // The pair is read afresh for each write and only one component replaced. Both axes may be
        // tweened at the same time, and writing back an older pair would undo the other axis.
        Vec2 preferred = element->PreferredSize();
        preferred[axis] = value;
        element->SetPreferredSize(preferred);
    };
    change.Move(m_layoutElement, get, set, size);
}

void MoveFadeRTV::Describe(Fields& fields) {
    ATwoPoseRTV::Describe(fields);
    fields("hideOffset", hideOffset);
    fields("m_specifyPoses", m_specifyPoses);
    fields("m_hiddenPos", m_hiddenPos);
    fields("m_visiblePos", m_visiblePos);
}

void MoveFadeRTV::ApplyMotion(const PoseChange& change, bool visible) {
    // With no offset only the fade is left, whether or not m_specifyPoses is on.
    if (hideOffset == Vec3(0))
        return;
    if (m_specifyPoses) {
        change.MoveProperty(Element(), &Transform::LocalPosition, &Transform::SetLocalPosition,
                            visible ? m_visiblePos : m_hiddenPos);
        return;
    }
    // Stored once, before anything has moved. From a rest of (10, 50, 0) with an offset of (0,
    // -200, 0), hidden is (10, -150, 0), and repeated hiding does not add up.
    if (!m_restPosition)
        m_restPosition = Position();
    change.MoveProperty(this, &MoveFadeRTV::Position, &MoveFadeRTV::SetPosition,
                        visible ? *m_restPosition : *m_restPosition + hideOffset);
}

// A rectangle is measured from its anchors, so that its poses still hold after the window has changed its shape.
Vec3 MoveFadeRTV::Position() const {
    const Vec3 local = Element()->LocalPosition();
    return m_rectTfm ? Vec3(m_rectTfm->AnchoredPosition(), local.z) : local;
}

void MoveFadeRTV::SetPosition(Vec3 position) {
    // The order matters: this call brings in z, and for a rectangle the next one puts x and y
    // right, since those are measured from the anchors. Swapped, the local position would
    // overwrite the anchored one.
    Element()->SetLocalPosition(position);
    if (m_rectTfm)
        m_rectTfm->SetAnchoredPosition(position);
}

} // namespace Zorvik
