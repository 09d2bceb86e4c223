/*
 * Moves a group of world sprites between two local positions while fading them. SetVisible stores
 * the index, stops earlier tweens and sends the pose through a PoseChange, either at once, after a
 * delay or as a sequence. The positions are worked out on first use and then kept, and the alphas
 * come from a list that runs parallel to the sprites.
 */
#include "ui/visibility/SpriteRendererGroup.h"

#include "engine/Essentials.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/visibility/PoseChange.h"

namespace Zorvik {

void SpriteRendererGroup::Describe(Fields& fields) {
    fields("m_spriteRdrList", m_spriteRdrList);
    fields("m_spriteRdrAlphaList", m_spriteRdrAlphaList);
    fields("m_tweenConfig", m_tweenConfig);
    fields("m_ignoreTimeScale", m_ignoreTimeScale);
    fields("m_specifyPoses", m_specifyPoses);
    fields("hideOffset", hideOffset);
    fields("m_hiddenPos", m_hiddenPos);
    fields("m_visiblePos", m_visiblePos);
}

void SpriteRendererGroup::OnLink() {
    if (m_spriteRdrList.empty())
        FillSpriteArray();
    // ApplyPose indexes both lists together. With 5 sprites and 3 stored alphas, the last two get
    // 1; surplus alphas are dropped.
    m_spriteRdrAlphaList.resize(m_spriteRdrList.size(), 1);
}

// Call it while the sprites are shown: an alpha read after hiding would make 0 the visible value.
void SpriteRendererGroup::FillSpriteArray() {
    m_spriteRdrList = GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
    m_spriteRdrAlphaList.clear();
    for (const Ref<SpriteRenderer>& renderer : m_spriteRdrList)
        m_spriteRdrAlphaList.push_back(renderer->color.a);
}

const std::array<Vec3, 2>& SpriteRendererGroup::PosesArray() {
    // The position at the first call is taken as the visible one. From (2, 0, 0) with an offset of
    // (0, -3, 0), hidden is (2, -3, 0). Later changes to hideOffset have no effect.
    if (!m_posesArray) {
        const Vec3 here = GetTransform().LocalPosition();
        m_posesArray = m_specifyPoses ? std::array{m_hiddenPos, m_visiblePos} : std::array{here + hideOffset, here};
    }
    return *m_posesArray;
}

void SpriteRendererGroup::SetVisible(bool visible, std::optional<float> duration, float delay) {
    m_currentIndex = visible ? 1 : 0;
    m_seq.Kill();
    m_delayTweener.Kill();
    delay += PoseChange::Delay(m_tweenConfig, visible);

    // An empty duration also differs from 0, and so is animated.
    if (duration != 0.0f) {
        const TweenSequence sequence = Tween::Sequence(this);
        ApplyPose(PoseChange(sequence, m_tweenConfig, visible, duration));
        m_seq = sequence.SetDelay(delay).SetRealTime(m_ignoreTimeScale);
    } else if (delay != 0) {
        m_delayTweener = Tween::DelayedCall(this, delay, [this] { ApplyValueInstant(); }).SetRealTime();
    } else {
        ApplyValueInstant();
    }
}

void SpriteRendererGroup::ApplyValueInstant() {
    ApplyPose(PoseChange());
}

void SpriteRendererGroup::ApplyPose(const PoseChange& change) {
    change.MoveProperty(GetTransform(), &Transform::LocalPosition, &Transform::SetLocalPosition,
                        PosesArray()[m_currentIndex]);
    for (size_t i = 0; i < m_spriteRdrList.size(); ++i)
        change.Fade(m_spriteRdrList[i], m_spriteRdrList[i]->color.a, IsVisible() ? m_spriteRdrAlphaList[i] : 0);
}

} // namespace Zorvik
