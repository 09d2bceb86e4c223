/*
 * Draws one helper's row from its saved record and carries out the hire. The record sits in
 * GameDatas under the upgrade's save key, and its state decides which of the three faces
 * UpdateFace turns on. A click on the hire button starts HireCR, which pays, changes the record
 * and asks for a save before it animates anything. SetupLinkedSavedInfos has to run before a bound
 * line is drawn, because UpdateHireBtn reads the costs of any record that is not yet Unlocked.
 */
#include "screens/upgrades/UpgradeHelperUnlockLine.h"

#include "core/economy/Currency.h"
#include "core/economy/Upgrades.h"
#include "core/loading/ApplicationManager.h"
#include "core/save/GameDatas.h"
#include "core/utility/ObjectsExtensions.h"
#include "engine/Engine.h"
#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "screens/upgrades/UpgradeDisplay.h"
#include "ui/animation/RectTransformAnimation.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/visibility/ARectTransformVisibility.h"
#include "world/map/Map.h"

namespace Zorvik {

namespace {

/// Where the two parts of the offer slide to on a hire.
const Vec2 kMaskExit{-1300, 0};
const Vec2 kChildExit{919, -919};
constexpr float kSlideDuration = 0.5f;

} // namespace

void UpgradeHelperUnlockLine::Describe(Fields& fields) {
    fields.Required("m_upgradeDisplay", m_upgradeDisplay);
    fields.Required("m_noneGO", m_noneGO);
    fields.Required("m_lockedGO", m_lockedGO);
    fields.Required("m_unlockedGO", m_unlockedGO);
    fields("m_nonCashierGO", m_nonCashierGO);
    fields.Required("m_cashierText", m_cashierText);
    fields.Required("m_lockedRtv", m_lockedRtv);
    fields.Required("m_lockedMaskRectTfm", m_lockedMaskRectTfm);
    fields.Required("m_lockedChildRectTfm", m_lockedChildRectTfm);
    fields("m_revealUnlockedDuration", m_revealUnlockedDuration);
    fields("m_bounceAnimationArray", m_bounceAnimationArray);
    fields.Required("m_hireBtn", m_hireBtn);
}

void UpgradeHelperUnlockLine::OnCreate() {
    GameDatas::onCurrencyChanged.Add(this, &UpgradeHelperUnlockLine::OnCurrencyChanged);
    m_hireBtn->onClick.Add(this, &UpgradeHelperUnlockLine::OnClickHire);
}

// The display owns the link to the upgrade, so the result is empty until that display has been
// bound; UpdateFace tests for this.
Ref<HelperUpgrade> UpgradeHelperUnlockLine::UpgradeAsset() const {
    return m_upgradeDisplay->UpgradeAsset().As<HelperUpgrade>();
}

const std::string& UpgradeHelperUnlockLine::Key() const {
    return m_upgradeDisplay->UpgradeAsset()->saveKey();
}

// Looks the record up without adding one, unlike UnlockableSavedInfo, so a mere question leaves
// the save as it was.
bool UpgradeHelperUnlockLine::HasSavedInfo() const {
    return GameDatas::current().FindRecord(Key()) != nullptr;
}

// Indexing the dictionary makes an empty entry for an unknown key, which is filled here so that
// the reference has a record behind it. The caller gets the saved record itself, not a copy: a
// change made through it is a change to the save data.
UnlockableSavedInfos& UpgradeHelperUnlockLine::UnlockableSavedInfo() const {
    auto& record = GameDatas::current().unlockableSavedInfosDictionary[Key()];
    if (!record)
        record = std::make_shared<UnlockableSavedInfos>();
    return *record;
}

bool UpgradeHelperUnlockLine::IsAvailableInCurrentWorld() const {
    const Ref<Map> world = Map::Current();
    return world && Contains(UpgradeAsset()->mapIDAvailability, world->mapID);
}

void UpgradeHelperUnlockLine::SetupLinkedSavedInfos(const AUpgradeAsset& upgradeAsset) const {
    auto& record = GameDatas::current().unlockableSavedInfosDictionary[upgradeAsset.saveKey()];
    // A record from the save keeps its state, level and costs. Pricing it again would undo the 0
    // that HireCR leaves in the costs of a hired helper.
    if (record)
        return;
    const auto price = std::make_shared<CurrencyTable>();
    // The price is filed under the money of the world that is current at this moment.
    // UpdateHireBtn searches by the current world's money too, and leaves the shown price alone if
    // there is no such entry.
    price->Add(Currency::CurrentWorldMoney(), upgradeAsset.basePrice());
    record = std::make_shared<UnlockableSavedInfos>();
    record->SetCurrentCosts(price);
}

void UpgradeHelperUnlockLine::UpdateFace() {
    const Ref<HelperUpgrade> helper = UpgradeAsset();
    // A line made on the open tab is enabled before it is bound.
    if (!helper)
        return;
    m_cashierText->SetObjectActive(helper->isCashier);
    if (helper->isCashier)
        m_cashierText->SetText(helper->helperHarvestText());
    ObjectsExtensions::SetActive(m_nonCashierGO, !helper->isCashier);

    const UnlockableState state = UnlockableSavedInfo().State();
    if (state == UnlockableState::Showed)
        Log::Error(this, "{} is at state Showed and should not be", Key());
    // At most one face is on. In state Showed all three go dark, which is why that state is logged
    // as an error.
    m_noneGO->SetActive(state == UnlockableState::None);
    m_lockedGO->SetActive(state == UnlockableState::Locked);
    m_unlockedGO->SetActive(state == UnlockableState::Unlocked);
    UpdateHireBtn();
}

void UpgradeHelperUnlockLine::UpdateHireBtn() {
    const UnlockableSavedInfos& record = UnlockableSavedInfo();
    // A hired helper has no offer left to price, and its cost entry has been set to 0.
    if (record.State() == UnlockableState::Unlocked)
        return;
    if (const uint64_t* price = record.CurrentCosts()->Find(Currency::CurrentWorldMoney()))
        m_hireBtn->SetCurrencyInstant(float(*price));
    m_hireBtn->SetIsInteractable(record.HasEnoughSoftCurrencyForCurrentCost());
}

void UpgradeHelperUnlockLine::UpdateHireBtnCurrency() {
    m_hireBtn->SetCurrencyTypeAndIcons(0, Currency::CurrentWorldMoney());
}

void UpgradeHelperUnlockLine::OnCurrencyChanged(CurrencyType type) {
    if (type == Currency::CurrentWorldMoney())
        UpdateHireBtn();
}

// The offer's object is switched on even when it is to be hidden, because a face left off by
// UpdateFace could not show the transition. The popup hides the offer with duration 0 first and
// later brings it in with a real one.
void UpgradeHelperUnlockLine::SetLockedRTV(bool visible, float duration, const Callback<>& onFinished) {
    m_lockedGO->SetActive(true);
    m_lockedRtv->SetVisible(visible, duration, 0, onFinished);
}

void UpgradeHelperUnlockLine::OnClickHire() {
    // State and balance are read again at the click. Once HireCR has set the record to Unlocked,
    // further clicks do nothing, so a helper is not paid for twice.
    const UnlockableSavedInfos& record = UnlockableSavedInfo();
    // Not a routine of the line's own: the clicks must be released even if its tab is switched off meanwhile.
    if (record.State() == UnlockableState::Locked && record.HasEnoughSoftCurrencyForCurrentCost())
        Engine::Get().Routines().Start(this, HireCR());
}

// Payment, record and save request all come before the first wait, so the hire does not depend on
// the animation being played to its end.
Routine UpgradeHelperUnlockLine::HireCR() {
    onSetCanClickAction(false);
    UnlockableSavedInfos& record = UnlockableSavedInfo();
    const CurrencyType money = Currency::CurrentWorldMoney();
    // The price must be taken before the entry is cleared below: with a cost of 200, 200 is
    // removed here and the entry then becomes 0.
    GameDatas::current().RemoveCurrency(money, record.CurrentCosts()->At(money), FeedbackFlags::Haptic);
    record.SetState(UnlockableState::Unlocked);
    // The hire itself counts as the first level; later levels are bought on the unlocked face.
    record.SetCurrentLevel(1);
    record.CurrentCosts()->At(money) = 0;
    ApplicationManager::RequestSave();
    // The hire is done: the row points at the helper's first level from now on, not once the reveal has played.
    m_upgradeDisplay->UpdateMissionTarget();

    // The hired face comes on while the offer is still active, so it is uncovered as the two parts
    // slide away. The offer's object is switched off by the next UpdateFace.
    m_unlockedGO->SetActive(true);
    UiTween::AnchoredPosition(m_lockedMaskRectTfm, kMaskExit, kSlideDuration).SetEase(Ease::Linear);
    UiTween::AnchoredPosition(m_lockedChildRectTfm, kChildExit, kSlideDuration).SetEase(Ease::Linear);
    // With the default of 0.5 s this equals kSlideDuration, so the bounce starts as the slide
    // ends. A shorter value would let them overlap.
    co_await Seconds(m_revealUnlockedDuration);

    for (const Ref<RectTransformAnimation>& animation : m_bounceAnimationArray)
        animation->DoPunchScale();
    m_upgradeDisplay->DoShine();
    onSetCanClickAction(true);
}

} // namespace Zorvik
