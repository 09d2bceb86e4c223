#include "screens/upgrades/UpgradeDotGaugeDisplay.h"

#include "core/economy/AUpgradeAsset.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/colors/ColorChangers.h"

namespace Zorvik {

void UpgradeDot::Describe(Fields& fields) {
    fields.Required("m_rectAnimation", m_rectAnimation);
    fields("m_offOnGoArray", m_offOnGoArray);
    fields("m_colorChanger", m_colorChanger);
}

void UpgradeDot::Check(ContentCheck& check) {
    if (!m_colorChanger && m_offOnGoArray.size() != 2)
        check.Error("a dot needs m_colorChanger, or two objects in m_offOnGoArray");
}

void UpgradeDot::SetColorPreset(const Ref<ColorChangerPreset>& preset) {
    m_rectAnimation->ResetAllOneShotAnimation();
    m_colorChanger->UpdateColors(preset);
}

void UpgradeDot::SetHighlightGOActive(bool on) {
    m_rectAnimation->ResetAllOneShotAnimation();
    SwitchObjects(on);
}

void UpgradeDot::SwitchObjects(bool on) const {
    m_offOnGoArray.at(0)->SetActive(!on);
    m_offOnGoArray.at(1)->SetActive(on);
}

void UpgradeDot::Bounce() {
    m_rectAnimation->DoPunchScale();
}

void UpgradeDot::BounceThenChangePresetColor(Ref<ColorChangerPreset> preset) {
    m_rectAnimation->DoPunchScale({this, [this, preset] { m_colorChanger->UpdateColors(preset); }});
}

void UpgradeDot::BounceThenChangeHighlightedGOActive(bool on) {
    m_rectAnimation->DoPunchScale({this, [this, on] { SwitchObjects(on); }});
}

void UpgradeDotGaugeDisplay::Describe(Fields& fields) {
    fields.Required("m_dotList", m_dotList);
    fields("m_useColorPreset", m_useColorPreset);
    fields("m_notFilledColorPreset", m_notFilledColorPreset);
    fields("m_filledColorPreset", m_filledColorPreset);
    fields("m_startAtOne", m_startAtOne);
}

int UpgradeDotGaugeDisplay::CurrentDisplayedLevel() const {
    return m_upgradeAsset->GetCurrentLevel() + (m_startAtOne ? 1 : 0);
}

void UpgradeDotGaugeDisplay::UpdateDisplay(bool) {
    FillFirst(Remainder() == 0 && m_upgradeAsset->IsMaxedOut() ? DotCount() : Remainder());
}

void UpgradeDotGaugeDisplay::OnUpgradeDone() {
    const bool isCycleComplete = Remainder() == 0;
    const bool startsAfresh = isCycleComplete && !m_upgradeAsset->IsMaxedOut();
    const int filled = isCycleComplete ? DotCount() : Remainder();
    FillFirst(filled);
    for (int i = 0; i < filled; ++i) {
        if (!startsAfresh)
            m_dotList[i]->Bounce();
        else if (m_useColorPreset)
            m_dotList[i]->BounceThenChangePresetColor(m_notFilledColorPreset);
        else
            m_dotList[i]->BounceThenChangeHighlightedGOActive(false);
    }
}

void UpgradeDotGaugeDisplay::FillFirst(int count) const {
    for (int i = 0; i < DotCount(); ++i) {
        if (m_useColorPreset)
            m_dotList[i]->SetColorPreset(i < count ? m_filledColorPreset : m_notFilledColorPreset);
        else
            m_dotList[i]->SetHighlightGOActive(i < count);
    }
}

} // namespace Zorvik
