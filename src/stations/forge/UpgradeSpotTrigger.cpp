/*
 * Turns the player's entering, staying in and leaving a trigger zone into the forge's show of
 * offer, door, particles and mission arrow. Entering shows the bubble or the sign, opens the door
 * and starts the particles, and leaving reverses this. The bubble reports back through its event,
 * so an offer that went away during an upgrade returns if m_playerIsIn still holds.
 */
#include "stations/forge/UpgradeSpotTrigger.h"

#include "engine/Essentials.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "progression/missions/MainQuestManager.h"
#include "stations/common/StationEffects.h"
#include "stations/forge/UpgradeBubble.h"
#include "ui/visibility/ARectTransformVisibility.h"

namespace Zorvik {
namespace {

constexpr float kOpenDoorYaw = -135;
constexpr float kDoorDuration = 1;

bool IsPlayer(const Collider& collider) {
    return collider.GetObject().Tag() == "Player";
}

void ShowMissionArrow(bool isShown) {
    const Ref<MainQuestManager> quests = MainQuestManager::Instance();
    if (quests && quests->mainQuestController())
        quests->mainQuestController()->ShowArrow(isShown);
}

Tween Swing(Transform& door, float yaw) {
    // Ends a swing still running on the door, so a player who turns back midway doesn't leave two
    // tweens pulling at one rotation.
    Tween::KillAll(door);
    return Tween::LocalRotate(door, AngleAxis(yaw, kUp), kDoorDuration);
}

} // namespace

void UpgradeSpotTrigger::Describe(Fields& fields) {
    AInteractable::Describe(fields);
    fields.Required("m_upgradeBubble", m_upgradeBubble);
    fields.Required("m_maxRtv", m_maxRtv);
    fields.Required("m_forgeDoorTRS", m_forgeDoorTRS);
    fields.Required("m_particlesToPlayOnInteract", m_particlesToPlayOnInteract);
}

void UpgradeSpotTrigger::Check(ContentCheck& check) {
    AInteractable::Check(check);
    // OnTriggerExit reaches for entries 0 and 1 by index.
    if (m_particlesToPlayOnInteract.size() < 2)
        check.Error("an upgrade spot needs at least two particle systems");
}

void UpgradeSpotTrigger::OnCreate() {
    Init();
    m_maxRtv->SetVisible(false, 0.0f);
    m_upgradeBubble->onHideAfterUpgradeFinishedAction.Add(this, &UpgradeSpotTrigger::OnHideAfterUpgrade);
}

void UpgradeSpotTrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayer(other))
        return;
    m_playerIsIn = true;
    ShowOffer(true);
    HideArrowBehindOffer();
    PlayAll(m_particlesToPlayOnInteract);
    Swing(*m_forgeDoorTRS, kOpenDoorYaw);
}

void UpgradeSpotTrigger::OnTriggerStay(Collider& other) {
    // Repeated during the stay, since the bubble may refuse interaction on entry and accept it
    // later, with the player still inside.
    if (IsPlayer(other))
        HideArrowBehindOffer();
}

void UpgradeSpotTrigger::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    m_playerIsIn = false;
    ShowOffer(false);
    // Gives the arrow back only if this visit hid it, and clears the flag for the next visit.
    if (std::exchange(m_hasHiddenArrow, false))
        ShowMissionArrow(true);
    m_particlesToPlayOnInteract.at(0)->Stop();
    Swing(*m_forgeDoorTRS, 0).OnComplete({this, [this] { m_particlesToPlayOnInteract.at(1)->Stop(); }});
}

void UpgradeSpotTrigger::ShowOffer(bool isShown) const {
    if (m_upgradeBubble->IsMaxedOut())
        m_maxRtv->SetVisible(isShown);
    else
        m_upgradeBubble->SetVisible(isShown);
}

// Goes through ShowOffer again because the upgrade may have reached the last level, where the sign
// takes the bubble's place.
void UpgradeSpotTrigger::OnHideAfterUpgrade() const {
    if (m_playerIsIn)
        ShowOffer(true);
}

void UpgradeSpotTrigger::HideArrowBehindOffer() {
    if (m_upgradeBubble->IsMaxedOut() || !m_upgradeBubble->canInteractWithPlayer)
        return;
    m_hasHiddenArrow = true;
    ShowMissionArrow(false);
}

} // namespace Zorvik
