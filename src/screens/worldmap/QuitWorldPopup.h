#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

/// Asks whether to leave for the next world.
class QuitWorldPopup final : public AClosablePopup {
public:
    void Describe(Fields& fields) override;

    static inline StaticEvent<> onQuitMap;

private:
    void OnCreate() override;
    void OnConfirm();

    Ref<ZorvikButton> m_ValidateQuitbtn;
};

} // namespace Zorvik
