/*
 * Names the fields that the save keeps; after a key is renamed, values stored under the old one
 * are ignored on reading.
 */
#include "core/save/StoredRewardController.h"

#include "engine/content/Fields.h"

namespace Zorvik {

void StoredRewardController::Describe(Fields& fields) {
    fields("id", id);
    fields("type", type);
    fields("isActive", isActive);
    fields("respawnAuto", respawnAuto);
    fields("currentRespawnDelay", currentRespawnDelay);
    fields("currentDecayDelay", currentDecayDelay);
    fields("currentBuffDuration", currentBuffDuration);
}

} // namespace Zorvik
