#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

class GameAssets;
class GameConfig;
class GameDatas;
struct Culture;

/// Holds the settings, the registry and the save data, and saves on every pause, focus change and quit.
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

    /// Does nothing until start-up has ended and the loading screen is gone.
    void SaveApplication() const;

protected:
    void OnCreate() override;
    void OnLoad() override;
    void OnApplicationPause(bool) override { OnLifecycleChanged(); }
    void OnApplicationFocus(bool) override { OnLifecycleChanged(); }
    void OnApplicationQuit() override { OnLifecycleChanged(); }

private:
    Routine LoadDatas();
    void OnLifecycleChanged() const;

    static inline Static<const Culture*> m_currentCulture;

    Ref<GameAssets> m_gameAssets;
    Ref<GameConfig> m_gameConfig;
    Ref<GameDatas> m_gameDatas;
};

} // namespace Zorvik
