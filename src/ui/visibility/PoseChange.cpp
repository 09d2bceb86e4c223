/*
 * Turns each value of a pose into either a direct assignment or a tween, depending on whether a
 * configuration was given. The tweens share one sequence and one duration.
 */
#include "ui/visibility/PoseChange.h"

#include "engine/ui/Canvas.h"

namespace Zorvik {

PoseChange::PoseChange(TweenSequence sequence, const Config& config, bool isShow, std::optional<float> duration)
    : m_sequence(sequence), m_config(&config), m_isShow(isShow),
      m_duration(duration.value_or(isShow ? config.showDuration : config.hideDuration)) {
    // Tweens are later inserted at time 0, so they run alongside this interval and each other, not
    // after it.
    m_sequence.AppendInterval(m_duration);
}

void PoseChange::Rotate(const Ref<Transform>& target, Quat end) const {
    if (m_config)
        AddEased(Tween::Rotate(target, end, m_duration));
    else
        target->SetRotation(end);
}

void PoseChange::Fade(Owner target, float& alpha, float end) const {
    if (m_config)
        m_sequence.Insert(0, Tween::Member(target, alpha, end, m_duration).SetEase(Ease::Linear));
    else
        alpha = end;
}

void PoseChange::Fade(const Ref<CanvasGroup>& group, float end) const {
    if (group)
        Fade(group, group->alpha, end);
}

// Call this only with a configuration set, as m_config is dereferenced without a check.
void PoseChange::AddEased(Tween tween) const {
    if (m_config->useCustomEaseCurve)
        tween.SetEase(m_isShow ? m_config->showEaseCurve : m_config->hideEaseCurve);
    else
        tween.SetEase(m_isShow ? m_config->showEase : m_config->hideEase);
    m_sequence.Insert(0, tween);
}

} // namespace Zorvik
