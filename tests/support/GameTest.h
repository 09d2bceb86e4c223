#pragma once

#include "app/Game.h"
#include "core/loading/LoadingManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameAssets.h"
#include "core/settings/GameConfig.h"
#include "support/EngineTest.h"

namespace Zorvik {

/// Plays the shipped game. A test makes its edits, if any, and then calls Boot or BootManagers.
class GameTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { AssembleGame(options); }

    /// Changes the settings of every later boot.
    void EditSettings(std::function<void(GameConfig&)> edit) { m_settingsEdits.push_back(std::move(edit)); }
    /// Changes the save at the next boot only, as soon as it has been read.
    void EditSave(std::function<void(GameDatas&)> edit) { m_saveEdits.push_back(std::move(edit)); }

    /// Runs the whole start-up, until the game scene is open and the loading screen is gone. Throws if it fails.
    void Boot();
    /// The same, for this boot and later ones, into the game scene's stage alone: every manager, and no world.
    void BootManagers();
    /// Quits, which saves, and boots again on the same data folder, after that many seconds away.
    void Reboot(double secondsAway = 0);
    /// Opens the first scene and runs no frame, for tests of start-up itself.
    void Launch(std::string_view scene = {});

    static GameDatas& Datas() { return GameDatas::current(); }
    static uint64_t Balance(CurrencyType type) { return Datas().currencies.At(type); }
    std::filesystem::path SavePath() const { return m_dataFolder / GameDatas::defaultSaveFile; }
    /// What the save file on the disk holds once the writes handed over have ended, read apart from the game; null if
    /// there is no file.
    std::unique_ptr<GameDatas> SaveOnDisk() const;

    /// Whether the player has already accepted the terms, so that start-up does not wait for that.
    bool m_hasConsented = true;

private:
    void ApplySaveEdits();

    std::vector<std::function<void(GameConfig&)>> m_settingsEdits;
    std::vector<std::function<void(GameDatas&)>> m_saveEdits;
};

/// A GameTest that begins with BootManagers done.
class ManagersTest : public GameTest {
protected:
    void SetUp() override;
};

} // namespace Zorvik
