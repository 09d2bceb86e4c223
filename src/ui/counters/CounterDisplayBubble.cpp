/*
 * Shows the latest change of a counter for a while in a small counter of its own. ShowBubble
 * writes the total and refills the lifetime, and the Live routine takes the bubble through its
 * poses while m_state tells later calls whether to extend it or start afresh.
 */
#include "ui/counters/CounterDisplayBubble.h"

#include "engine/Essentials.h"
#include "engine/ui/Canvas.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/counters/CounterDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {

namespace {

enum BubblePose { kHidden, kShown, kLeaving };

} // namespace

void CounterDisplayBubble::Describe(Fields& fields) {
    UIElementBehaviour::Describe(fields);
    fields.Required("m_rtv", m_rtv);
    fields("m_lifeTime", m_lifeTime);
    fields.Required("m_counter", m_counter);
    fields.Required("m_rectAnimation", m_rectAnimation);
    fields.Required("m_canvas", m_canvas);
    fields("m_setBubbleTextColor", m_setBubbleTextColor);
    fields("m_positiveColor", m_positiveColor);
    fields("m_negativeColor", m_negativeColor);
}

void CounterDisplayBubble::ShowBubble(bool resetLastDiff, float diff, CounterStyle style) {
    // While the bubble is up, +5 and then +10 give "+15", and a further -20 gives -5, which
    // carries its own sign. Once hidden, the old total is ignored.
    const float total = m_state == BubbleState::Hidden || resetLastDiff ? diff : m_lastDiff + diff;
    m_lastDiff = total;
    if (m_setBubbleTextColor)
        m_counter->SetTextColor(total >= 0 ? m_positiveColor : m_negativeColor);
    if (total >= 0)
        style.prefix = "+";
    m_counter->SetValueInstant(total, true, style);

    m_currentLifeTime = m_lifeTime;
    // Live is still running here, so the refilled lifetime is enough to keep the bubble up.
    if (m_state == BubbleState::Show || m_state == BubbleState::Idle) {
        m_rectAnimation->DoPunchScale();
        return;
    }
    // A leaving bubble's routine must end first, or it would disable the canvas under the new one.
    StopAllRoutines();
    StartRoutine(Live());
}

Routine CounterDisplayBubble::Live() {
    m_canvas->SetEnabled(true);
    m_state = BubbleState::Show;
    m_rtv->SetPosIndex(kHidden, 0.0f);
    m_rtv->SetPosIndex(kShown);
    co_await Until([this] { return !m_rtv->IsPlaying(); });

    m_state = BubbleState::Idle;
    // The lifetime runs down only in this loop, so the entrance does not use it up.
    while (m_currentLifeTime > 0) {
        co_await NextFrame();
        m_currentLifeTime -= Time::RealDelta();
    }

    m_state = BubbleState::Hide;
    m_rtv->SetPosIndex(kLeaving);
    co_await Until([this] { return !m_rtv->IsPlaying(); });
    m_state = BubbleState::Hidden;
    m_canvas->SetEnabled(false);
}

void CounterDisplayBubble::HideAtOnce() {
    StopAllRoutines();
    m_rtv->SetPosIndex(kHidden, 0.0f);
    m_state = BubbleState::Hidden;
    m_canvas->SetEnabled(false);
}

} // namespace Zorvik
