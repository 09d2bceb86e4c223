#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

class GDPRPopup;

/// Holds start-up until the player's consent is known. It never fails.
class GDPRManager : public LoadingOwner<> {
public:
    /// False when there is no page to open.
    static bool OpenPrivacy();
    static bool OpenTOS();

    void Describe(Fields& fields) override;
    void OnAcceptGDPR();

private:
    void OnLoad() override;
    Routine Authorise();
    Routine AskForConsent();

    Ref<GDPRPopup> gdprPopupPrefab;
};

} // namespace Zorvik
