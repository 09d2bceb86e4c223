/*
 * Plays poses out of a list, for two animators that differ in what a pose holds. SetVisible
 * searches the list for a pose of the wanted visibility and hands its index to SetPosIndex, which
 * checks the range and calls ChangePose of the base. The base then calls back into ApplyPose,
 * where the pose at m_currentIndex is passed value by value to a PoseChange. That object decides
 * whether a value is set at once or tweened, so ApplyPose serves both cases.
 */
#include "ui/visibility/MultiPoseRTV.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "ui/visibility/PoseChange.h"

namespace Zorvik {

namespace {

void MoveAnchors(const PoseChange& change, const Ref<RectTransform>& rect, Vec2 min, Vec2 max) {
    change.MoveProperty(rect, &RectTransform::AnchorMin, &RectTransform::SetAnchorMin, min);
    change.MoveProperty(rect, &RectTransform::AnchorMax, &RectTransform::SetAnchorMax, max);
}

void MoveAnchoredPosition(const PoseChange& change, const Ref<RectTransform>& rect, Vec2 position) {
    change.MoveProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position);
}

} // namespace

void AMultiPoseRTV::SetVisible(bool visible, std::optional<float> duration, float delay,
                               const Callback<>& onFinishedAction) {
    // With the two default poses of CompleteRTV, SetVisible(true) passes over index 0, which is
    // hidden, and plays index 1. Without a match, the state stays as it was and onFinishedAction
    // is not called.
    for (int index = 0; index < PoseCount(); ++index) {
        if (IsPoseVisible(index) == visible) {
            SetPosIndex(index, duration, delay, onFinishedAction);
            return;
        }
    }
    Log::Error(this, "index visible {} not found in complete RTV of {}", visible ? "True" : "False", Name());
}

void AMultiPoseRTV::SetPosIndex(int posIndex, std::optional<float> duration, float delay,
                                const Callback<>& onFinishedAction) {
    // Checked before ChangePose stores the index, because the subclasses read the list with at(),
    // which throws on a bad one.
    if (posIndex < 0 || posIndex >= PoseCount())
        Log::Error(this, "There is no pose {}.", posIndex);
    else
        ChangePose(posIndex, duration, delay, onFinishedAction);
}

// Turns off the one animate flag that is on by default, so this pose moves nothing until a flag is
// set.
CompleteRTV::RectTfmSnapInfo CompleteRTV::RectTfmSnapInfo::DefaultHidden() {
    RectTfmSnapInfo pose;
    pose.stateName = "0_Hidden";
    pose.animateAnchorPos = false;
    return pose;
}

CompleteRTV::RectTfmSnapInfo CompleteRTV::RectTfmSnapInfo::DefaultVisible() {
    // Starting from the hidden pose keeps all the animate flags off here too; the alpha of 1
    // counts once animateAlpha is on.
    RectTfmSnapInfo pose = DefaultHidden();
    pose.stateName = "1_Visible";
    pose.isVisible = true;
    pose.alpha = 1;
    return pose;
}

void CompleteRTV::RectTfmSnapInfo::Describe(Fields& fields) {
    fields("stateName", stateName);
    fields("isVisible", isVisible);
    fields("animateAnchorPos", animateAnchorPos);
    fields("anchoredPosition", anchoredPosition);
    fields("animateAlpha", animateAlpha);
    fields("alpha", alpha);
    fields("animateAnchors", animateAnchors);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("animateScale", animateScale);
    fields("scale", scale);
    fields("animateSizeDelta", animateSizeDelta);
    fields("sizeDelta", sizeDelta);
    fields("animatePivot", animatePivot);
    fields("pivot", pivot);
    fields("animateRotation", animateRotation);
    fields("rotation", rotation);
    fields("animatePosition", animatePosition);
    fields("position", position);
}

void CompleteRTV::Describe(Fields& fields) {
    AMultiPoseRTV::Describe(fields);
    fields("posesArray", posesArray);
}

// A property whose flag is off is left as it is, not reset. If pose 1 scales to 2 and pose 0 has
// animateScale off, going back to pose 0 leaves the scale at 2.
void CompleteRTV::ApplyPose(const PoseChange& change) {
    const RectTfmSnapInfo& pose = posesArray.at(m_currentIndex);
    if (pose.animateAnchorPos)
        MoveAnchoredPosition(change, m_rectTfm, pose.anchoredPosition);
    if (pose.animateAlpha)
        change.Fade(m_canvasGroup, pose.alpha);
    if (pose.animateAnchors)
        MoveAnchors(change, m_rectTfm, pose.anchorMin, pose.anchorMax);
    // Scale, rotation and position go through Element(), so they also work on a world object;
    // anchors, size and pivot need m_rectTfm.
    if (pose.animateScale)
        change.MoveProperty(Element(), &Transform::LocalScale, &Transform::SetLocalScale, pose.scale);
    if (pose.animateSizeDelta)
        change.MoveProperty(m_rectTfm, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, pose.sizeDelta);
    if (pose.animatePivot)
        change.MoveProperty(m_rectTfm, &RectTransform::Pivot, &RectTransform::SetPivot, pose.pivot);
    if (pose.animateRotation)
        change.Rotate(Element(), FromEuler(pose.rotation));
    if (pose.animatePosition)
        change.MoveProperty(Element(), &Transform::LocalPosition, &Transform::SetLocalPosition, pose.position);
}

void MoveFadeScaleAnchorRTV::PoseInfo::Describe(Fields& fields) {
    fields("stateName", stateName);
    fields("isVisible", isVisible);
    fields("anchoredPosition", anchoredPosition);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("scale", scale);
    fields("alpha", alpha);
}

void MoveFadeScaleAnchorRTV::Describe(Fields& fields) {
    AMultiPoseRTV::Describe(fields);
    fields.Required("posesArray", posesArray);
}

// There are no flags here: each pose sets its full set of values, so the result does not depend on
// the pose played before. Only the fade is skipped when there is no canvas group.
void MoveFadeScaleAnchorRTV::ApplyPose(const PoseChange& change) {
    const PoseInfo& pose = posesArray.at(m_currentIndex);
    change.Fade(m_canvasGroup, pose.alpha);
    MoveAnchors(change, m_rectTfm, pose.anchorMin, pose.anchorMax);
    MoveAnchoredPosition(change, m_rectTfm, pose.anchoredPosition);
    // The single number is spread over the three axes, so 1.5 becomes (1.5, 1.5, 1.5).
    change.MoveProperty(m_rectTfm, &Transform::LocalScale, &Transform::SetLocalScale, Vec3(pose.scale));
}

} // namespace Zorvik
