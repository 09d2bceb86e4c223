#include "engine/content/TypeRegistry.h"
#include "screens/hud/GamePanel.h"
#include "screens/hud/MainPanel.h"
#include "screens/settings/RatingPopup.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/startup/GDPRPopup.h"
#include "screens/startup/OfflinePopup.h"

namespace Zorvik {

void RegisterScreenTypes(TypeRegistry& types) {
    types.Add<GamePanel>();
    types.Add<MainPanel>();
    types.Add<RatingPopup>();
    types.Add<SettingsPopup>();
    types.Add<GDPRPopup>();
    types.Add<OfflinePopup>();
}

} // namespace Zorvik
