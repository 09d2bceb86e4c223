/*
 * Shows a level as dots that fill, and empty again after each full round. The gauge takes the
 * displayed level modulo the number of dots, and sets each dot by colour preset or by swapping two
 * objects. A plain refresh sets the dots at once, while a purchase also makes them punch. A round
 * that is complete before the last level empties only after its punch.
 */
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
    // Exactly two objects are needed, because SwitchObjects takes index 0 as the empty look and
    // index 1 as the filled one.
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
    // The colours are changed directly, as SetColorPreset would reset the animation whose end is
    // being handled. The preset is captured by value because the parameter is gone by then.
    m_rectAnimation->DoPunchScale({this, [this, preset] { m_colorChanger->UpdateColors(preset); }});
}

void UpgradeDot::BounceThenChangeHighlightedGOActive(bool on) {
    m_rectAnimation->DoPunchScale({this, [this, on] { SwitchObjects(on); }});
}

void UpgradeDotGaugeDisplay::Describe(Fields& fields) {
    // At least one dot is needed, since Remainder divides by their number.
    fields.Required("m_dotList", m_dotList);
    // Has to match the dots: when true each needs a colour changer, and when false each needs its
    // two objects.
    fields("m_useColorPreset", m_useColorPreset);
    fields("m_notFilledColorPreset", m_notFilledColorPreset);
    fields("m_filledColorPreset", m_filledColorPreset);
    fields("m_startAtOne", m_startAtOne);
}

int UpgradeDotGaugeDisplay::CurrentDisplayedLevel() const {
    return m_upgradeAsset->GetCurrentLevel() + (m_startAtOne ? 1 : 0);
}

void UpgradeDotGaugeDisplay::UpdateDisplay(bool) {
    // With five dots and m_startAtOne, level 1 displays as 2 and fills two dots. Level 4 displays
    // as 5, remainder 0, which fills none, or all five if it is the last level.
    FillFirst(Remainder() == 0 && m_upgradeAsset->IsMaxedOut() ? DotCount() : Remainder());
}

void UpgradeDotGaugeDisplay::OnUpgradeDone() {
    FillFirst(0);
    if (Remainder() == 0)
        return BounceCompleteCycle();
    // Dot by dot, each new one punches, and the last one punches again for each dot still empty after it.
    int lastFilled = 0;
    // With five dots and remainder 2, dots 0 and 1 fill and punch, then dot 1 is told to punch
    // three more times. The remainder is at least 1 here, so dot 0 is filled before it punches.
    for (int i = 0; i < DotCount(); ++i) {
        if (i < Remainder()) {
            Fill(i, true);
            lastFilled = i;
        }
        m_dotList[lastFilled]->Bounce();
    }
}

void UpgradeDotGaugeDisplay::BounceCompleteCycle() const {
    // The remainder is 0, so the full row has to be filled explicitly before it punches.
    FillFirst(DotCount());
    const bool startsAfresh = !m_upgradeAsset->IsMaxedOut();
    for (const Ref<UpgradeDot>& dot : m_dotList) {
        if (!startsAfresh)
            dot->Bounce();
        else if (m_useColorPreset)
            dot->BounceThenChangePresetColor(m_notFilledColorPreset);
        else
            dot->BounceThenChangeHighlightedGOActive(false);
    }
}

void UpgradeDotGaugeDisplay::Fill(int index, bool filled) const {
    if (m_useColorPreset)
        m_dotList[index]->SetColorPreset(filled ? m_filledColorPreset : m_notFilledColorPreset);
    else
        m_dotList[index]->SetHighlightGOActive(filled);
}

void UpgradeDotGaugeDisplay::FillFirst(int count) const {
    for (int i = 0; i < DotCount(); ++i)
        Fill(i, i < count);
}

} // namespace Zorvik
