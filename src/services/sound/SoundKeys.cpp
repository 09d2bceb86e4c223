/*
 * Fills the sound keys by asset name, so renaming an asset needs the same change here. A name that
 * is not found leaves its key absent, and Find logs a warning.
 */
#include "services/sound/SoundKeys.h"

#include "services/sound/SoundInfo.h"

namespace Zorvik {

void SoundKeys::FindAllKeys(const SoundLibrairyInfo& library) {
    Sfx::BasicBtn = library.Find("BasicBtn");
    Sfx::ClaimBtn = library.Find("ClaimBtn");
    Sfx::UpgradeBtn = library.Find("UpgradeBtn");
    Sfx::Money = library.Find("Money");
    Music::Music01 = library.Find("Music01");
    Music::Ambiant = library.Find("Ambiant");
    Music::Music02 = library.Find("Music02");
    Sfx::Footstep = library.Find("Footstep");
    Sfx::AxeHit = library.Find("AxeHit");
    Sfx::PickaxeHit = library.Find("PickaxeHit");
    Sfx::Build = library.Find("Build");
}

} // namespace Zorvik
