/*
 * Offers a spot's reward for watching a video. Init stores the placement, callback and reward
 * type, and freezes the manager's updates; the button then takes the video offer. A rewarded
 * result runs the callback, reports to the manager and closes the popup, while any other lets the
 * player click again. The freeze is lifted in OnWindowClosed, so an Init has to be followed by a
 * close.
 */
#include "screens/rewards/RewardedVideoPopup.h"

#include "core/utility/ObjectsExtensions.h"
#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/ui/RoundedImage.h"
#include "services/rewards/InteractableRVManager.h"
#include "ui/buttons/VideoOffer.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"
#include "world/entities/Entity.h"
#include "world/map/Map.h"
#include "world/movement/AMovementEM.h"

namespace Zorvik {

void RewardedVideoPopup::RewardTypePopupConfig::Describe(Fields& fields) {
    fields("backGradient", backGradient);
    fields("activeGOArray", activeGOArray);
}

void RewardedVideoPopup::Describe(Fields& fields) {
    AClosablePopup::Describe(fields);
    fields("m_rvBtn", m_rvBtn);
    fields.Required("m_backRoundedImg", m_backRoundedImg);
    fields.Required("m_configArray", m_configArray);
}

void RewardedVideoPopup::Check(ContentCheck& check) {
    // SetupPopup uses the type's value as an index, so the array must reach at least as far as
    // Stone.
    if (m_configArray.size() <= size_t(RewardType::Stone))
        check.Error("m_configArray needs an entry for every type of reward");
}

void RewardedVideoPopup::OnCreate() {
    AClosablePopup::OnCreate();
    onWindowClosed.Add(this, &RewardedVideoPopup::OnWindowClosed);
    if (m_rvBtn)
        m_rvBtn->onClick.Add(this, &RewardedVideoPopup::OnRVButtonPressed);
}

void RewardedVideoPopup::Init(const Callback<>& onRewardGranted, const std::optional<std::string>& rewardedVideoString,
                              RewardType rewardType) {
    // Missing arguments are logged and replaced, so the later steps can use the placement and the
    // callback without checking them.
    if (!rewardedVideoString)
        Log::Warning(this, "_rewardedVideoString was null - This was not supposed to happen");
    m_onRewardedVideoString = rewardedVideoString.value_or("RV_default");
    m_onRewardGranted = onRewardGranted;
    if (!onRewardGranted) {
        Log::Warning(this, "_onRewardGranted was null - This was not supposed to happen");
        m_onRewardGranted = {this, [] { Log::Debug("Reward granted"); }};
    }
    m_rewardType = rewardType;
    InteractableRVManager::Instance()->freezeUpdate = true;
    SetupPopup(rewardType);
}

void RewardedVideoPopup::OpenAndInit(RewardType type) {
    UIManager::Instance()->OpenPopup(this);
    // With no callback given, Init warns and puts in one that only writes to the log.
    Init({}, "RV_test", type);
}

void RewardedVideoPopup::SetupPopup(RewardType type) {
    const RewardTypePopupConfig& chosen = m_configArray.at(size_t(type));
    m_backRoundedImg->gradient.colors = chosen.backGradient;
    // The chosen ones go off too, so that their labels read the amounts afresh.
    for (const RewardTypePopupConfig& config : m_configArray)
        ObjectsExtensions::SetActive(config.activeGOArray, false);
    // This has to follow the loop, which switches off the objects of every entry. An object shared
    // by two types would otherwise end up off.
    ObjectsExtensions::SetActive(chosen.activeGOArray, true);
}

void RewardedVideoPopup::OnRVButtonPressed() {
    // Clicks stop before the offer is taken, so that a second press can't take another.
    // OnRewardedVideo allows them again for any result except a reward.
    SetCanClick(false);
    TakeVideoOffer(*m_rvBtn, {this, &RewardedVideoPopup::OnRewardedVideo}, m_onRewardedVideoString);
}

void RewardedVideoPopup::OnRewardedVideo(RewardedVideoEvent result) {
    if (result == RewardedVideoEvent::Rewarded)
        OnRVValidated();
    else
        SetCanClick(true);
}

void RewardedVideoPopup::OnRVValidated() {
    // The close comes last because it lifts the freeze: if the popup is still open, the manager
    // hears of the video before its updates resume.
    m_onRewardGranted();
    InteractableRVManager::Instance()->OnRvWatched(m_onRewardedVideoString, m_rewardType);
    // It may have been closed behind the video.
    if (CanvasEnabled())
        OnCloseButtonPressed();
}

void RewardedVideoPopup::OnWindowClosed() {
    InteractableRVManager::Instance()->freezeUpdate = false;
    // The popup can close with no map loaded, and then there is no player to release.
    if (const Ref<Map> map = Map::Current())
        map->playerEntity->movement()->AllowMovement(true);
}

} // namespace Zorvik
