/*
 * Draws the separate parts of an upgrade row: icon, title, level, values and helper descriptions.
 * Init stores the upgrade and draws at once, and UpdateDisplay then reads everything afresh from
 * the upgrade, so no part keeps a copy of the level. The punched parts redraw after a purchase and
 * then play their animation.
 */
#include "screens/upgrades/UpgradeElementDisplays.h"

#include "core/economy/Upgrades.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/animation/RectTransformAnimation.h"

namespace Zorvik {

void AUpgradeElementDisplay::Init(const Ref<AUpgradeAsset>& upgradeAsset) {
    // Stored first, because UpdateDisplay reads the upgrade without checking for null.
    m_upgradeAsset = upgradeAsset;
    UpdateDisplay(true);
}

void APunchedUpgradeDisplay::Describe(Fields& fields) {
    fields("m_rectAnimation", m_rectAnimation);
}

void APunchedUpgradeDisplay::OnUpgradeDone() {
    // The new content is in place before the punch, so the animation plays on the new value.
    UpdateDisplay(false);
    if (m_rectAnimation)
        m_rectAnimation->DoPunchScale();
}

void UpgradeIconDisplay::Describe(Fields& fields) {
    APunchedUpgradeDisplay::Describe(fields);
    fields("m_outlineImg", m_outlineImg);
    fields.Required("m_iconImg", m_iconImg);
    fields("m_particleSystem", m_particleSystem);
}

void UpgradeIconDisplay::UpdateDisplay(bool) {
    m_iconImg->sprite = m_upgradeAsset->sprite();
    if (!m_outlineImg)
        return;
    m_outlineImg->sprite = m_upgradeAsset->outlineSprite();
    // An upgrade without an outline sprite switches the image off, and one with a sprite switches
    // it on again.
    m_outlineImg->SetEnabled(bool(m_outlineImg->sprite));
}

void UpgradeIconDisplay::OnUpgradeDone() {
    APunchedUpgradeDisplay::OnUpgradeDone();
    // Restarted rather than left to run, so quick purchases each get their own burst.
    if (m_particleSystem)
        m_particleSystem->Restart();
}

void UpgradeTitleDisplay::Describe(Fields& fields) {
    APunchedUpgradeDisplay::Describe(fields);
    fields.Required("m_text", m_text);
}

void UpgradeTitleDisplay::UpdateDisplay(bool) {
    m_text->SetText(m_upgradeAsset->displayName());
}

void UpgradeLevelDisplay::Describe(Fields& fields) {
    APunchedUpgradeDisplay::Describe(fields);
    fields.Required("m_text", m_text);
    fields("m_displayCurrentLvlPlusOne", m_displayCurrentLvlPlusOne);
    fields("m_prefix", m_prefix);
    fields("m_suffix", m_suffix);
    fields("m_hiddenAtZero", m_hiddenAtZero);
}

void UpgradeLevelDisplay::UpdateDisplay(bool) {
    const int level = m_upgradeAsset->GetCurrentLevel();
    const int shown = m_displayCurrentLvlPlusOne ? level + 1 : level;
    // The test uses the real level, not the number shown. With the prefix "Lv " and plus one,
    // level 0 gives "Lv 1", but with m_hiddenAtZero it gives an empty text.
    m_text->SetText(m_hiddenAtZero && level == 0 ? "" : fmt::format("{}{}{}", m_prefix, shown, m_suffix));
}

void UpgradeStatsDisplay::Describe(Fields& fields) {
    APunchedUpgradeDisplay::Describe(fields);
    fields.Required("m_currentText", m_currentText);
    fields("m_arrowGo", m_arrowGo);
    fields("m_nextText", m_nextText);
    fields("m_showNextValue", m_showNextValue);
}

void UpgradeStatsDisplay::Check(ContentCheck& check) {
    // UpdateDisplay uses both objects without testing them when m_showNextValue is on; without it
    // they may be left out.
    if (m_showNextValue && !(m_arrowGo && m_nextText))
        check.Error("m_showNextValue needs m_arrowGo and m_nextText");
}

void UpgradeStatsDisplay::UpdateDisplay(bool) {
    m_currentText->SetText(m_upgradeAsset->GetCurrentDisplayedValue());
    if (!m_showNextValue)
        return;
    const bool hasNext = !m_upgradeAsset->IsMaxedOut();
    m_arrowGo->SetActive(hasNext);
    m_nextText->SetObjectActive(hasNext);
    // At the last level the arrow and the next value are hidden, and the next value is not asked
    // for.
    if (hasNext)
        m_nextText->SetText(m_upgradeAsset->GetNextDisplayedValue());
}

void UpgradeStatsMoveSpeedDisplay::Describe(Fields& fields) {
    APunchedUpgradeDisplay::Describe(fields);
    fields.Required("m_currentText", m_currentText);
    fields("m_arrowGO", m_arrowGO);
    fields("m_nextText", m_nextText);
}

void UpgradeStatsMoveSpeedDisplay::UpdateDisplay(bool) {
    // Works only for a HelperUpgrade, as the cast result is used without a test.
    m_currentText->SetText(m_upgradeAsset.As<HelperUpgrade>()->GetCurrentMoveSpeedDisplayedValue());
}

void UpgradeHelperDescriptionDisplay::Describe(Fields& fields) {
    fields.Required("m_harvestDescTxt", m_harvestDescTxt);
    fields.Required("m_transformDescTxt", m_transformDescTxt);
}

void UpgradeHelperDescriptionDisplay::UpdateDisplay(bool) {
    // For any other kind of upgrade the two texts stay as they are.
    if (const auto helper = m_upgradeAsset.As<HelperUpgrade>()) {
        m_harvestDescTxt->SetText(helper->helperHarvestText());
        m_transformDescTxt->SetText(helper->helperTransformText());
    }
}

} // namespace Zorvik
