/*
 * Runs the consent step of loading, and ends its loading element only when consent is settled. An
 * external module from the settings replaces the whole of AskForConsent. Otherwise the popup is
 * shown until OnAcceptGDPR sets the flag in the save that the routine is polling.
 */
#include "services/consent/GDPRManager.h"

#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/platform/Device.h"
#include "screens/startup/GDPRPopup.h"
#include "services/consent/GDPRExternalModules.h"

namespace Zorvik {

bool GDPRManager::OpenPrivacy() {
    return Device::Get().OpenLink(GameConfig::current().gdpr.privacyLink);
}

bool GDPRManager::OpenTOS() {
    return Device::Get().OpenLink(GameConfig::current().gdpr.TOSLink);
}

void GDPRManager::Describe(Fields& fields) {
    fields.Required("gdprPopupPrefab", gdprPopupPrefab);
}

void GDPRManager::OnAcceptGDPR() {
    GameDatas::current().gdpr.GDPRAccepted = true;
}

void GDPRManager::OnLoad() {
    StartRoutine(Authorise());
}

Routine GDPRManager::Authorise() {
    if (const Ref<AGDPRExternalModule> module = GameConfig::current().gdpr.externalModuleToUse)
        co_await module->Initialize();
    else
        co_await AskForConsent();
    m_loadingElement->EndLoading(true);
}

Routine GDPRManager::AskForConsent() {
    GameDatas::GDPR& consent = GameDatas::current().gdpr;
    // A player whose save already holds the consent sees no popup.
    if (!consent.GDPRAccepted) {
        const Ref<GDPRPopup> popup = Instantiate(gdprPopupPrefab);
        // Connected before the popup is made active, so that no acceptance can be missed. There is
        // no way on without accepting: the wait below has no time limit and no branch for a
        // refusal.
        popup->onAcceptGDPR.Add(this, &GDPRManager::OnAcceptGDPR);
        popup->SetObjectActive(true);
        co_await Until([&] { return consent.GDPRAccepted; });
    }
    // This platform has no tracking prompt.
    if (!consent.ATTAnswered) {
        consent.ATTAccepted = true;
        consent.ATTAnswered = true;
    }
    co_await NextFrame();
}

} // namespace Zorvik
