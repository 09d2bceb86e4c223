#pragma once

#include "screens/missions/MissionDisplayController.h"

namespace Zorvik {

class Canvas;
class CurrencyDisplay;

/// How much of one currency is still lacking, or a check mark.
class MissionDisplaySingleCurrencyNeed : public Component {
public:
    using Component::Check;

    void Describe(Fields& fields) override;
    void ShowLack(uint64_t amount, bool isCounted);
    /// The mark pops in.
    void Check(bool isChecked);

    Ref<CurrencyDisplay> currencyDisplay;

private:
    Ref<SceneObject> m_checkMark;
    Tween m_checkMarckTween;
};

/// What the mission's target costs, as far as there are rows for it.
class MissionDisplayCurrencyNeedHandler : public MissionDisplayComponent {
public:
    void Describe(Fields& fields) override;
    void Init(MissionDisplayController& display) override;
    void BounceAndChangeToMissionDoneGOs() override { ShowRows(0); }
    void OnControllerNewTargetSelected() override;
    void OnCurrencyNeedUpdated() override;

private:
    size_t RowCount() const;
    void ShowRows(size_t count) const;

    Ref<Canvas> m_canvas;
    std::vector<Ref<MissionDisplaySingleCurrencyNeed>> singleCurrencyNeedDisplayPool;
};

} // namespace Zorvik
