#pragma once

#include "engine/scene/Component.h"

namespace Zorvik {

/// A consent flow that takes the place of the game's own popup. It is used where it stands, in its template.
class AGDPRExternalModule : public Component {
public:
    /// Ends when consent is known.
    virtual Routine Initialize() = 0;

protected:
    static void SetGDPRAcceptStatus(bool status);
    static void SetATTAcceptStatus(bool status);
};

/// Takes the answer of the publisher's kit, afresh at each launch.
class RuxaGDPRExternalModule : public AGDPRExternalModule {
public:
    Routine Initialize() override;
};

} // namespace Zorvik
