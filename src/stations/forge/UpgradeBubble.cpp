/*
 * Shows the tool level, its power and the price of the next one, and takes the payment.
 * UpdateInfoFromData reads the shared record and passes it through SetInfo to the texts, the
 * currencies and the button. A click starts the Upgrade routine, which pays, lets the listening
 * upgraders raise the level, and then plays the effects and refreshes. canInteractWithPlayer is
 * the common gate: while it is false, changes to visibility, texts and prices are dropped, so the
 * bubble keeps its old content during the show.
 */
#include "stations/forge/UpgradeBubble.h"

#include "core/economy/UnlockableSavedInfos.h"
#include "core/save/GameDatas.h"
#include "core/utility/MathHelper.h"
#include "engine/Essentials.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/feedback/VibrationManager.h"
#include "services/sound/SoundKeys.h"
#include "services/sound/SoundManager.h"
#include "stations/forge/ToolLevel.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/currency/MultiCurrencyDisplay.h"
#include "ui/visibility/ARectTransformVisibility.h"

#include <fmt/format.h>

namespace Zorvik {
namespace {

constexpr uint64_t kPickaxeLevel = 4;
// Level 9 still reads Lv 9; from level 10 on the text is Lv MAX.
constexpr uint64_t kLastNumberedLevel = 9;
constexpr Vec2 kOutlineOfOneTool{0, 6};
constexpr Vec2 kOutlineOfTwoTools{16, 14.5f};
constexpr float kPauseBeforeHiding = 1;

// Makes an opening rich text tag, which the caller has to close. Channels of 1, 0.5 and 0 give
// FF8000; the clamp keeps each of them within two hex digits.
std::string ColorTag(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

void UpgradeBubble::Describe(Fields& fields) {
    fields.Required("m_rtv", m_rtv);
    fields.Required("m_powerText", m_powerText);
    fields.Required("m_levelText", m_levelText);
    fields.Required("m_iconAnimation", m_iconAnimation);
    fields("m_iconOutlineImg", m_iconOutlineImg);
    fields.Required("m_iconImg", m_iconImg);
    fields.Required("m_pickaxeGO", m_pickaxeGO);
    fields.Required("m_onUpgradePS", m_onUpgradePS);
    fields.Required("m_multiCurrencyDisplay", m_multiCurrencyDisplay);
    fields("m_enoughColor", m_enoughColor);
    fields("m_notEnoughColor", m_notEnoughColor);
    fields.Required("m_upgradeBtn", m_upgradeBtn);
    fields.Required("m_messagePerLevelArray", m_messagePerLevelArray);
    fields("m_setInfoInstantOnUpgrade", m_setInfoInstantOnUpgrade);
    fields.Required("m_maxedRtv", m_maxedRtv);
    fields.Required("m_maxedIconAnimation", m_maxedIconAnimation);
    fields.Required("m_maxedOnUpgradePS", m_maxedOnUpgradePS);
}

void UpgradeBubble::OnCreate() {
    SetVisible(false, 0.0f);
    GameDatas::onCurrencyChanged.Add(this, &UpgradeBubble::OnCurrencyChanged);
    m_upgradeBtn->onClick.Add(this, &UpgradeBubble::OnClickUpgrade);
}

std::string UpgradeBubble::EnoughPrefix() const {
    return ColorTag(m_enoughColor);
}

std::string UpgradeBubble::NotEnoughPrefix() const {
    return ColorTag(m_notEnoughColor);
}

// A call made while the gate is shut is lost, not delayed, and its onFinished is not called.
void UpgradeBubble::SetVisible(bool visible, std::optional<float> duration, float delay,
                               const Callback<>& onFinished) const {
    if (canInteractWithPlayer)
        m_rtv->SetVisible(visible, duration, delay, onFinished);
}

void UpgradeBubble::SetInfo(const SharedCosts& required, std::string_view powerText, std::string_view levelText,
                            std::string btnText, const Ref<Sprite>& icon, const Ref<Sprite>& outlineIcon) {
    if (!canInteractWithPlayer)
        return;
    UpdateCurrencies(required);
    // The letter goes in as unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::ranges::transform(btnText, btnText.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });
    m_upgradeBtn->SetTitleText(btnText);
    m_powerText->SetText(powerText);
    m_levelText->SetText(levelText);
    // Without any icon the present ones stay, which is what UpdateInfoFromData relies on.
    if (icon || outlineIcon)
        SetIcons(icon, outlineIcon);
}

void UpgradeBubble::UpdateCurrencies(const SharedCosts& required) {
    if (!canInteractWithPlayer)
        return;
    // Kept for later, so that OnCurrencyChanged can redraw against the same price.
    m_requiredCurrencies = required;
    // The redraw touches only currencies in the new price, so those of the former one are cleared
    // first.
    m_multiCurrencyDisplay->ResetAllCurrencies();
    UpdateCurrencies();
}

void UpgradeBubble::UpdateCurrencies() const {
    if (!canInteractWithPlayer || !m_requiredCurrencies)
        return;
    bool hasEnough = true;
    for (const auto& [type, amount] : *m_requiredCurrencies) {
        const uint64_t owned = GameDatas::current().currencies.ValueOr(type);
        // The prefix colours the owned amount, and the suffix closes the tag before the slash, so
        // the price keeps the text's own colour. Owning 5 of 20 shows the 5 in the not-enough
        // colour.
        const CounterStyle style{
            .prefix = owned < amount ? NotEnoughPrefix() : EnoughPrefix(),
            .suffix = "</color>/" + MathHelper::ConvertToEngineeringNotation(int64_t(amount), 3, 3),
            .useEngineeringNotation = true,
            .stringFormat = "0",
        };
        m_multiCurrencyDisplay->SetCurrencyValueInstant(type, float(owned), true, style);
        m_multiCurrencyDisplay->SetCurrencyVisible(type, true, 0.0f);
        // One currency that falls short is enough to disable the button, whatever the others hold.
        hasEnough = hasEnough && owned >= amount;
    }
    m_upgradeBtn->SetIsInteractable(hasEnough);
}

void UpgradeBubble::SetIcons(const Ref<Sprite>& icon, const Ref<Sprite>& outlineIcon) const {
    if (!canInteractWithPlayer)
        return;
    m_iconImg->sprite = icon;
    if (outlineIcon && m_iconOutlineImg)
        m_iconOutlineImg->sprite = outlineIcon;
}

void UpgradeBubble::OnCurrencyChanged(CurrencyType type) const {
    // Currencies outside the price are ignored, as they change neither the numbers nor the button.
    if (m_requiredCurrencies && m_requiredCurrencies->Contains(type))
        UpdateCurrencies();
}

// Rebuilds the whole display from the saved record, so it can be called at any time. Without a
// record the level is 0 and the price an empty table.
void UpgradeBubble::UpdateInfoFromData() {
    currentLevel = ToolLevel::Current();
    const bool hasPickaxe = currentLevel >= kPickaxeLevel;
    m_pickaxeGO->SetActive(hasPickaxe);
    if (m_iconOutlineImg)
        m_iconOutlineImg->GetRect().SetAnchoredPosition(hasPickaxe ? kOutlineOfTwoTools : kOutlineOfOneTool);

    const auto record = GameDatas::current().FindRecord(ToolLevel::kRecordKey);
    const SharedCosts nothing = std::make_shared<CurrencyTable>();
    const SharedCosts price = record ? record->CurrentCosts() : nothing;
    if (currentLevel == 0) {
        SetInfo(price, "", "", "Forge");
    } else {
        // Levels count from 1 and the messages from 0, so level 3 reads entry 2. Level 0 was
        // handled above; here the subtraction would wrap around.
        const std::string& power = m_messagePerLevelArray.at(std::min(currentLevel, LevelMax()) - 1);
        const std::string level = currentLevel > kLastNumberedLevel ? "Lv MAX" : fmt::format("Lv {}", currentLevel);
        // True only when level 3 is the maximum, the last one before the pickaxe.
        const bool saysForge = IsMaxedOut() && currentLevel + 1 == kPickaxeLevel;
        SetInfo(IsMaxedOut() ? nothing : price, power, level, saysForge ? "Forge" : "Upgrade");
    }
    // Sent on each refresh, even if the level is the same or the gate has kept the texts
    // unchanged.
    onToolLevelChanged(currentLevel);
}

void UpgradeBubble::OnClickUpgrade() {
    // A running upgrade blocks a second payment. Without listeners nobody would raise the level,
    // so no money is taken either.
    if (m_upgradeRoutine.IsRunning() || IsMaxedOut() || !m_requiredCurrencies || !onUpgradeDoneAction.HasListeners())
        return;
    m_upgradeRoutine = StartRoutine(Upgrade());
}

void UpgradeBubble::Pay() const {
    // Worked out before the callback, during which the level in the record goes up. At level 2
    // this announces 3.
    const uint64_t bought = ToolLevel::Current() + 1;
    for (const auto& [type, amount] : *m_requiredCurrencies)
        GameDatas::current().RemoveCurrency(type, amount, FeedbackFlags::None, CurrencyRemoveMode::Spent);
    // The upgrader raises the level and asks for the save before this returns.
    onUpgradeDoneAction(std::string(ToolLevel::kRecordKey), bought);
    if (const Ref<SoundManager> sounds = SoundManager::Instance())
        sounds->PlaySound(SoundKeys::Sfx::BasicBtn);
    VibrationManager::Haptic(HapticPreset::LightImpact);
}

Routine UpgradeBubble::Upgrade() {
    // Shut before Pay, so that the currency changes it causes do not redraw the bubble.
    if (!m_setInfoInstantOnUpgrade)
        canInteractWithPlayer = false;
    Pay();

    // The show waits for the upgraders to have set out the next level and its price.
    co_await NextFrame();
    co_await NextFrame();
    m_iconAnimation->DoPunchScale();
    m_onUpgradePS->Restart();
    // With the gate shut this updates currentLevel, the pickaxe and the listeners, but not the
    // texts or the price.
    UpdateInfoFromData();

    if (m_setInfoInstantOnUpgrade) {
        if (IsMaxedOut())
            ShowMaxedSign();
        co_return;
    }
    co_await Seconds(kPauseBeforeHiding);
    // Goes straight to m_rtv, because the bubble's own SetVisible would drop the call while the
    // gate is shut.
    m_rtv->SetVisible(false);
    co_await Seconds(m_rtv->HideDuration());
    // Opened only once the bubble is hidden, and before the refresh, which would otherwise leave
    // the old texts in place.
    canInteractWithPlayer = true;
    UpdateInfoFromData();
    onHideAfterUpgradeFinishedAction();
}

// Swaps the bubble for the sign at once, with no fade, and plays the sign's own effects in place
// of the bubble's.
void UpgradeBubble::ShowMaxedSign() const {
    m_maxedRtv->SetVisible(true, 0.0f);
    m_rtv->SetVisible(false, 0.0f);
    m_maxedIconAnimation->DoPunchScale();
    m_maxedOnUpgradePS->Restart();
}

// Fills the bubble with sample values and shows it, without touching the save.
void UpgradeBubble::Test() {
    const SharedCosts price = std::make_shared<CurrencyTable>();
    price->Add(CurrencyType::AnyMoney, 26);
    SetInfo(price, "test +10", "Lv X", "Upgrade");
    SetVisible(true);
}

} // namespace Zorvik
