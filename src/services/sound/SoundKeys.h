#pragma once

#include "engine/base/Object.h"
#include "engine/base/Static.h"

namespace Zorvik {

class SoundInfo;
class SoundLibrairyInfo;

/// The sounds that code asks for by name. They are absent until the sound manager has loaded.
struct SoundKeys {
    using Key = Static<Ref<SoundInfo>>;

    struct Sfx {
        static inline Key BasicBtn;
        static inline Key ClaimBtn;
        static inline Key UpgradeBtn;
        static inline Key Money;
        static inline Key Footstep;
        static inline Key AxeHit;
        static inline Key PickaxeHit;
        static inline Key Build;
    };

    struct Music {
        static inline Key Music01;
        static inline Key Ambiant;
        static inline Key Music02;
    };

    static void FindAllKeys(const SoundLibrairyInfo& library);
};

} // namespace Zorvik
