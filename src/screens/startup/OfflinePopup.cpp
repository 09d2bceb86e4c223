/*
 * Blocks play while the connection is down, stopping the game clock if m_stopTime is set. The
 * continue button follows the connection, and a returning connection can also close the popup or
 * take it out of the queue. ShowCR and HideCR wrap the base routines, and they are where the clock
 * is stopped and started.
 */
#include "screens/startup/OfflinePopup.h"

#include "core/device/NetworkManager.h"
#include "engine/Essentials.h"
#include "engine/ui/Text.h"
#include "ui/buttons/ZorvikButton.h"
#include "ui/windows/UIManager.h"

namespace Zorvik {

void OfflinePopup::Describe(Fields& fields) {
    AUIPopup::Describe(fields);
    fields.Required("m_continueBtn", m_continueBtn);
    fields.Required("m_messageText", m_messageText);
    fields("m_stopTime", m_stopTime);
    fields("m_autoCloseWhenConnected", m_autoCloseWhenConnected);
}

void OfflinePopup::OnCreate() {
    AUIPopup::OnCreate();
    m_continueBtn->onClick.Add(this, &OfflinePopup::OnClickContinue);
    NetworkManager::onConnectionChanged.Add(this, &OfflinePopup::OnConnectionChanged);
}

void OfflinePopup::Init(std::string_view text, std::string_view btnText) {
    m_messageText->SetText(text);
    m_continueBtn->SetTitleText(btnText);
}

void OfflinePopup::ResetToHiddenValue() {
    AUIPopup::ResetToHiddenValue();
    // The event reports only changes, so the button's first state has to be read from the manager.
    m_continueBtn->SetIsInteractable(NetworkManager::Instance()->connected());
}

Routine OfflinePopup::ShowCR(float delay, bool instant) {
    // The clock stops before the base routine begins, and so before any delay given to it.
    if (m_stopTime)
        Time::SetScale(0);
    co_await AUIPopup::ShowCR(delay, instant);
}

Routine OfflinePopup::HideCR(float delay, bool instant) {
    // The scale goes back to 1, whatever it was before the popup, and does so before the exit
    // plays.
    if (m_stopTime)
        Time::SetScale(1);
    co_await AUIPopup::HideCR(delay, instant);
}

void OfflinePopup::OnConnectionChanged(bool connected) {
    m_continueBtn->SetIsInteractable(connected);
    // Losing the connection only disables the button here; it does not open the popup.
    if (!connected || !m_autoCloseWhenConnected)
        return;
    // Closing a blocker that is not on screen would restart a clock that something else has stopped.
    if (UIManager::Instance()->activePopup() == this)
        Close();
    else if (UIManager::Instance()->popupsDictionary().Contains(WindowType(this)))
        UIManager::Instance()->RemovePopupFromQueue(this);
}

} // namespace Zorvik
