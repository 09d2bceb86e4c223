#pragma once

#include "ui/windows/AUIWindow.h"

namespace Zorvik {

class Text;

/// Holds the game still while there is no connection, where the settings require one.
class OfflinePopup final : public AUIPopup {
public:
    void Describe(Fields& fields) override;

    /// Replaces the message and the button's title.
    void Init(std::string_view text, std::string_view btnText);
    void ResetToHiddenValue() override;

private:
    void OnCreate() override;
    bool UsesPanelRoutine() const override { return true; }
    Routine ShowCR(float delay, bool instant) override;
    Routine HideCR(float delay, bool instant) override;

    void OnClickContinue() { Close(); }
    void OnConnectionChanged(bool connected);

    Ref<ZorvikButton> m_continueBtn;
    Ref<Text> m_messageText;
    bool m_stopTime = true;
    bool m_autoCloseWhenConnected = true;
};

} // namespace Zorvik
