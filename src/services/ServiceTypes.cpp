/*
 * Tells a TypeRegistry about the service classes, from managers and module registers to modules
 * and plain info types. The calls are grouped by service and run alphabetically within each group,
 * and a new type needs its header above as well as its own Add call.
 */
#include "engine/content/TypeRegistry.h"
#include "services/ads/AdsManager.h"
#include "services/ads/DebugAdsModule.h"
#include "services/ads/RuxaAdsModule.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsModules.h"
#include "services/analytics/CloudAnalyticsModule.h"
#include "services/analytics/CommonEventsManager.h"
#include "services/backends/AdvertCard.h"
#include "services/backends/SecondaryAnalyticsService.h"
#include "services/consent/GDPRExternalModules.h"
#include "services/consent/GDPRManager.h"
#include "services/feedback/FXManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/rewards/InteractableRVManager.h"
#include "services/sound/MusicManager.h"
#include "services/sound/SoundInfo.h"
#include "services/sound/SoundManager.h"
#include "services/sound/SoundManagerSettings.h"

namespace Zorvik {

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<AdsManager>();
    types.Add<AdsModuleRegister>();
    // The concrete advert modules are added, while their abstract role, AdsModule, has no entry of
    // its own.
    types.Add<DebugAdsModule>();
    types.Add<RuxaAdsModule>();

    types.Add<AnalyticsManager>();
    types.Add<AnalyticsModuleRegister>();
    types.Add<BuiltInAnalyticsModule>();
    types.Add<CloudAnalyticsModule>();
    types.Add<CommonEventsManager>();
    types.Add<DebugAnalyticsModule>();
    types.Add<RuxaAnalyticsModule>();
    types.Add<SecondaryAnalyticsModule>();

    // TapArea belongs with the advert card types, and DebugAdsModule also holds its buttons as
    // TapArea references.
    types.Add<AdvertCard>();
    types.Add<SecondaryAnalyticsService>();
    types.Add<TapArea>();

    types.Add<GDPRManager>();
    types.Add<RuxaGDPRExternalModule>();

    types.Add<FXManager>();
    types.Add<NotificationManager>();

    types.Add<MusicManager>();
    types.Add<SoundInfo>();
    types.Add<SoundLibrairyInfo>();
    types.Add<SoundManager>();
    types.Add<SoundManagerSettingsInfo>();

    types.Add<InteractableRVManager>();
}

} // namespace Zorvik
