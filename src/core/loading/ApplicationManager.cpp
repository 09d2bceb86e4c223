/*
 * Loads the registry and the save data at start-up, then decides when progress is written. After
 * loading, a routine looks at the end of each frame whether a save was asked for or the autosave
 * time has come, and writes in the background. Pause, focus and quit events take the direct path,
 * which writes before returning. Both paths meet in one method that refuses until loading has
 * succeeded and the loading screen is gone.
 */
#include "core/loading/ApplicationManager.h"

#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/time/Time.h"
#include "services/notifications/NotificationManager.h"

namespace Zorvik {

namespace {

/// Real seconds for which a save that is due waits for the gains in flight to land by themselves.
constexpr double kLongestWaitForLandings = 3;

// The name only has to contain the language, so "English" matches "English (Canada)", and the
// first match in the list wins.
const Culture* FindCulture(std::string_view language) {
    for (const Culture& culture : Culture::All()) {
        if (culture.englishName.find(language) != std::string_view::npos)
            return &culture;
    }
    return nullptr;
}

} // namespace

void ApplicationManager::Describe(Fields& fields) {
    fields("m_gameAssets", m_gameAssets);
    fields("m_gameConfig", m_gameConfig);
    fields("m_gameDatas", m_gameDatas);
}

GameConfig& ApplicationManager::config() {
    return *Instance()->m_gameConfig;
}

GameAssets& ApplicationManager::assets() {
    return *Instance()->m_gameAssets;
}

GameDatas& ApplicationManager::datas() {
    return *Instance()->m_gameDatas;
}

const Culture& ApplicationManager::currentCulture() {
    // The pointer is null until CheckCulture has run, and stays so if not even English was found.
    return *m_currentCulture ? **m_currentCulture : Culture::Invariant();
}

void ApplicationManager::CheckCulture() {
    const Culture* culture = FindCulture(Device::Get().systemLanguage);
    m_currentCulture = culture ? culture : FindCulture("English");
}

void ApplicationManager::OnCreate() {
    LoadingOwner::OnCreate();
    CheckCulture();
}

void ApplicationManager::OnLoad() {
    if (!m_gameConfig)
        return m_loadingElement->EndLoading(false, "Missing config file");
    if (!m_gameDatas)
        return m_loadingElement->EndLoading(false, "Missing datas file");
    if (!m_gameAssets)
        return m_loadingElement->EndLoading(false, "Missing assets file");
    m_gameConfig->app.UpdateFramerate();
    StartRoutine(LoadDatas());
}

Routine ApplicationManager::LoadDatas() {
    m_gameAssets->Initialize();
    m_gameDatas->Load();
    m_loadingElement->SetProgress(0.5f);
    co_await NextFrame();
    TimeManager::InitTimeManager();
    // The autosave time starts at 0, which would count as long past, so it is set before the
    // routine that compares it with the clock.
    PostponeAutosave();
    StartRoutine(SaveWhenDue());
    m_loadingElement->EndLoading(true);
}

Routine ApplicationManager::SaveWhenDue() {
    for (;;) {
        co_await EndOfFrame();
        Guarded(this, [this] {
            GameDatas::CheckBackgroundWrites();
            SaveIfDue();
        });
    }
}

// Runs each frame and may put the save off to a later one. A request made at second 100 with gains
// in flight is written once they land, or at second 103 at the latest.
void ApplicationManager::SaveIfDue() {
    if (!IsSaveAllowed())
        return;
    const double now = Time::RealNow();
    if (!*m_isSaveRequested) {
        if (now < m_nextAutosave)
            return;
        if (m_gameDatas->IsSaved())
            return PostponeAutosave();
        // Turns a due autosave into a request, so that the frames spent waiting for landings skip
        // the clock test above.
        m_isSaveRequested = true;
    }
    // Set only once per save: further requests during the wait don't push the deadline back.
    if (!m_saveDueSince)
        m_saveDueSince = now;
    // A save pays at once what is still flying to the player, who would see it vanish: a frame with nothing in the air
    // is worth a short wait.
    if (GameDatas::AreGainsInFlight() && now < *m_saveDueSince + kLongestWaitForLandings)
        return;
    Save(true);
}

// Gaining focus or resuming also ends up here, as the callers drop their flag.
void ApplicationManager::OnLifecycleChanged() {
    if (m_gameConfig && m_gameDatas)
        Guarded(this, NotificationManager::ScheduleDefaultNotifications);
    SaveApplication();
}

bool ApplicationManager::SaveApplication() {
    return Save(false);
}

bool ApplicationManager::Save(bool inBackground) {
    if (!IsSaveAllowed())
        return false;
    // Comes after the refusal above, so a request made too early stays pending until saving is
    // allowed.
    m_isSaveRequested = false;
    m_saveDueSince.reset();
    PostponeAutosave();
    if (!inBackground)
        return m_gameDatas->Save();
    GameDatas::SaveInBackground(*m_gameDatas);
    // Means that the write was handed over, not that it has finished.
    return true;
}

bool ApplicationManager::IsSaveAllowed() const {
    // After a failed load the datas were never read, and writing them would wipe the player's progress.
    return m_loadingElement && m_loadingElement->loadingState == LoadingState::Loaded && *LoadingManager::despawned;
}

void ApplicationManager::PostponeAutosave() {
    m_nextAutosave = Time::RealNow() + m_gameConfig->datas.autosaveSeconds;
}

} // namespace Zorvik
