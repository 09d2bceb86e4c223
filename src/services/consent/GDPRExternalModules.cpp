/*
 * Lets the publisher's kit decide consent and writes the result over what the save holds.
 */
#include "services/consent/GDPRExternalModules.h"

#include "core/save/GameDatas.h"
#include "services/backends/PublisherKit.h"

namespace Zorvik {

void AGDPRExternalModule::SetGDPRAcceptStatus(bool status) {
    GameDatas::current().gdpr.GDPRAccepted = status;
}

void AGDPRExternalModule::SetATTAcceptStatus(bool status) {
    GameDatas::current().gdpr.ATTAnswered = true;
    GameDatas::current().gdpr.ATTAccepted = status;
}

Routine RuxaGDPRExternalModule::Initialize() {
    // The terms count as accepted only once the kit is initialised, so reading them before this
    // wait would record a refusal.
    co_await Until([] { return PublisherKit::Get().isInitialized(); });
    co_await NextFrame();
    SetATTAcceptStatus(true);
    SetGDPRAcceptStatus(PublisherKit::Get().areTermsAccepted());
}

} // namespace Zorvik
