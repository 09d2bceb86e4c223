#pragma once

#include "engine/base/Color.h"
#include "ui/counters/CounterStyle.h"
#include "ui/windows/UICanvasParent.h"

namespace Zorvik {

class ARectTransformVisibility;
class CounterDisplay;
class RectTransformAnimation;

/// The "+15" beside a counter. It adds up the changes that come while it shows.
class CounterDisplayBubble : public UIElementBehaviour {
public:
    enum class BubbleState { Hidden, Show, Idle, Hide };

    void Describe(Fields& fields) override;
    void ShowBubble(bool resetLastDiff, float diff, CounterStyle style = {});

protected:
    void OnCanvasParentEnabled() override { HideAtOnce(); }
    void OnCanvasParentDisabled() override { HideAtOnce(); }

private:
    Routine Live();
    void HideAtOnce();

    /// Its poses are hidden, shown and leaving.
    Ref<ARectTransformVisibility> m_rtv;
    float m_lifeTime = 2;
    Ref<CounterDisplay> m_counter;
    Ref<RectTransformAnimation> m_rectAnimation;
    Ref<Canvas> m_canvas;
    bool m_setBubbleTextColor = false;
    Color m_positiveColor{0, 1, 0, 1};
    Color m_negativeColor{1, 0, 0, 1};

    float m_lastDiff = 0;
    float m_currentLifeTime = 0;
    BubbleState m_state = BubbleState::Hidden;
};

} // namespace Zorvik
