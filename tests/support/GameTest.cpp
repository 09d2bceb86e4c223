/*
 * Boots the game with a test's edits in place: Launch applies the settings edits and hooks in the
 * save edits before it opens the scene, and Boot then steps frames until loading ends.
 */
#include "support/GameTest.h"

#include "core/save/BinaryStream.h"
#include "engine/platform/Files.h"

#include <stdexcept>

namespace Zorvik {

void GameTest::Boot() {
    Launch();
    const bool hasEnded =
        StepUntil([] { return *LoadingManager::despawned || *LoadingManager::state == LoadingState::Failed; });
    if (!hasEnded || !*LoadingManager::despawned)
        throw std::runtime_error("Start-up did not finish. " + (m_log.empty() ? "" : m_log.back().text));
}

void GameTest::BootManagers() {
    AddFile("scenes/GameScene.yaml", "children: [{base: game/stage}]");
    Boot();
}

std::unique_ptr<GameDatas> GameTest::SaveOnDisk() const {
    constexpr size_t kLargestSave = 4 << 20;
    // Pending writes must end first, or the read could miss the latest save.
    GameDatas::FinishBackgroundWrites();
    const std::optional<std::string> bytes = Files::Read(SavePath(), kLargestSave);
    return bytes ? GameDatas::LoadFromJson(Nrbf::UnwrapString(*bytes)) : nullptr;
}

void GameTest::Reboot(double secondsAway) {
    Stop();
    // Time passes while no engine exists, so no frames run for it.
    m_clock.Advance(secondsAway);
    Start();
    Boot();
}

void GameTest::Launch(std::string_view scene) {
    for (const auto& edit : m_settingsEdits)
        edit(*Content::Get().Load<GameConfig>("settings/config"));
    GameDatas::onAfterLoad.AddStatic([this] { ApplySaveEdits(); });
    if (!m_engine->Launch(scene))
        throw std::runtime_error("There is no such scene.");
}

void GameTest::ApplySaveEdits() {
    if (m_hasConsented)
        Datas().gdpr.GDPRAccepted = true;
    // The exchange empties the list, so each edit applies to one load only, while the consent
    // above is set on every load.
    for (const auto& edit : std::exchange(m_saveEdits, {}))
        edit(Datas());
}

void ManagersTest::SetUp() {
    GameTest::SetUp();
    BootManagers();
}

} // namespace Zorvik
