#pragma once

#include "core/loading/LoadingElement.h"

#include <optional>

namespace Zorvik {

class GameAssets;
class GameConfig;
class GameDatas;
struct Culture;

/// Holds the settings, the registry and the save data, and is the one that saves: on every pause, focus change and
/// quit, at the end of any frame in which something asked for a save, and every so often while anything saved has
/// changed.
class ApplicationManager : public Manager<ApplicationManager> {
public:
    void Describe(Fields& fields) override;

    /// These throw before the manager is created.
    static GameConfig& config();
    static GameAssets& assets();
    static GameDatas& datas();

    /// How numbers are written for the player; the invariant culture before the manager is created.
    static const Culture& currentCulture();
    /// Picks the first culture of the system's language, or else English.
    static void CheckCulture();

    /// Asks for a save at the end of this frame, where any number of asks make one write. For what a player would hate
    /// to lose: a purchase, a claimed mission, a journey, a hire, an upgrade.
    static void RequestSave() { m_isSaveRequested = true; }
    /// Saves now, unless start-up is still under way or the loading screen is still there. False if nothing was saved.
    bool SaveApplication();

protected:
    void OnCreate() override;
    void OnLoad() override;
    void OnApplicationPause(bool) override { OnLifecycleChanged(); }
    void OnApplicationFocus(bool) override { OnLifecycleChanged(); }
    void OnApplicationQuit() override { OnLifecycleChanged(); }

private:
    Routine LoadDatas();
    /// Once a frame, when everything in it is done.
    Routine SaveWhenDue();
    void SaveIfDue();
    void OnLifecycleChanged();
    bool IsSaveAllowed() const;
    /// A save at a pause or a quit is written before the call returns: no more frames may come.
    bool Save(bool inBackground);
    void PostponeAutosave();

    static inline Static<const Culture*> m_currentCulture;
    static inline Static<bool> m_isSaveRequested{false};

    Ref<GameAssets> m_gameAssets;
    Ref<GameConfig> m_gameConfig;
    Ref<GameDatas> m_gameDatas;
    /// In real time, which stands still while the game is paused.
    double m_nextAutosave = 0;
    std::optional<double> m_saveDueSince;
};

} // namespace Zorvik
