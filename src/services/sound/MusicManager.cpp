/*
 * Waits for scene loads and, if the configuration allows music and ambiance, has the sound manager
 * play the ambiance 1.5 seconds later.
 */
#include "services/sound/MusicManager.h"

#include "core/settings/GameConfig.h"
#include "engine/Essentials.h"
#include "engine/scene/World.h"
#include "services/sound/SoundInfo.h"
#include "services/sound/SoundManager.h"

namespace Zorvik {

namespace {

constexpr float kAmbianceDelay = 1.5f;

} // namespace

void MusicManager::Describe(Fields& fields) {
    fields("m_minMaxFrequency", m_minMaxFrequency);
    fields("m_musicPool", m_musicPool);
}

void MusicManager::OnLoad() {
    World::Get().onSceneLoaded.Add(this, &MusicManager::OnSceneLoaded);
    m_loadingElement->EndLoading(true);
}

void MusicManager::OnSceneLoaded() {
    if (!GameConfig::current().game.useMusicAndAmbiance)
        return;
    // Loads in quick succession start the ambiance once: with loads at 0 and 1 second, the first
    // routine is dropped and the second plays at 2.5.
    m_ambianceRoutine.Stop();
    m_ambianceRoutine = StartRoutine(PlayAmbiance());
}

Routine MusicManager::PlayAmbiance() {
    m_currentIndex = Random::Range(0, int(m_musicPool.size()));
    co_await Seconds(kAmbianceDelay);
    SoundManager::Instance()->PlaySound(SoundKeys::Music::Ambiant);
}

} // namespace Zorvik
