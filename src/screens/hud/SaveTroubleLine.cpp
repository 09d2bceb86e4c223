/*
 * Shows the current save trouble in a box for a limited time, once the loading screen has gone.
 * Each change cancels the wait and the timer of the one before and starts afresh; an empty text
 * just hides the box.
 */
#include "screens/hud/SaveTroubleLine.h"

#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "engine/Essentials.h"
#include "engine/ui/Text.h"

namespace Zorvik {

void SaveTroubleLine::Describe(Fields& fields) {
    fields.Required("m_box", m_box);
    fields.Required("m_line", m_line);
    fields("m_showDuration", m_showDuration).InRange(1, 60);
}

void SaveTroubleLine::OnCreate() {
    GameDatas::onTroubleChanged.Add(this, &SaveTroubleLine::Show);
    // Trouble may have arisen before this component subscribed, and that notice would have been
    // missed.
    Show();
}

void SaveTroubleLine::Show() {
    m_box->SetActive(false);
    // An old timer would hide the new line too early: with 8 seconds, a second trouble after 5
    // would be gone after 3.
    m_hiding.Kill();
    m_showing.Stop();
    if (!GameDatas::trouble->empty())
        m_showing = StartRoutine(ShowOnceLoaded());
}

Routine SaveTroubleLine::ShowOnceLoaded() {
    // Under the loading screen and the terms, the line would be gone before it could be seen.
    while (!*LoadingManager::despawned)
        co_await NextFrame();
    // Read after the wait, so the line shows the text as it stands when it appears.
    m_line->SetText(*GameDatas::trouble);
    m_box->SetActive(true);
    m_hiding = Tween::DelayedCall(this, m_showDuration, [this] { m_box->SetActive(false); }).SetRealTime();
}

} // namespace Zorvik
