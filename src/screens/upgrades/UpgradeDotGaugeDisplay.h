#pragma once

#include "screens/upgrades/UpgradeElementDisplays.h"

namespace Zorvik {

class AColorChanger;
class ColorChangerPreset;

/// One dot of a gauge. It shows its state by its colours, or by one of two objects.
class UpgradeDot : public Component {
public:
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) override;

    void SetColorPreset(const Ref<ColorChangerPreset>& preset);
    void SetHighlightGOActive(bool on);
    void Bounce();
    void BounceThenChangePresetColor(Ref<ColorChangerPreset> preset);
    void BounceThenChangeHighlightedGOActive(bool on);

private:
    void SwitchObjects(bool on) const;

    Ref<RectTransformAnimation> m_rectAnimation;
    std::vector<Ref<SceneObject>> m_offOnGoArray;
    Ref<AColorChanger> m_colorChanger;
};

/// The level as a row of dots, which starts afresh each time it has filled, until the last level.
class UpgradeDotGaugeDisplay : public AUpgradeElementDisplay {
public:
    void Describe(Fields& fields) override;
    void UpdateDisplay(bool instant) override;
    void OnUpgradeDone() override;

    int CurrentDisplayedLevel() const;
    int DotCount() const { return int(m_dotList.size()); }

private:
    int Remainder() const { return CurrentDisplayedLevel() % DotCount(); }
    void FillFirst(int count) const;
    void Fill(int index, bool filled) const;
    /// Every dot punches, and they empty afterwards unless the last level is reached.
    void BounceCompleteCycle() const;

    std::vector<Ref<UpgradeDot>> m_dotList;
    bool m_useColorPreset = false;
    Ref<ColorChangerPreset> m_notFilledColorPreset;
    Ref<ColorChangerPreset> m_filledColorPreset;
    bool m_startAtOne = true;
};

} // namespace Zorvik
