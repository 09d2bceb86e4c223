#pragma once

#include "core/loading/LoadingElement.h"

namespace Zorvik {

class SoundInfo;

/// Starts the ambiance a moment after every scene load.
class MusicManager : public Manager<MusicManager> {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLoad() override;

private:
    void OnSceneLoaded();
    Routine PlayAmbiance();

    // An index into the pool is drawn, but only the ambiance plays.
    Vec2 m_minMaxFrequency;
    std::vector<Ref<SoundInfo>> m_musicPool;
    int m_currentIndex = 0;
    RoutineHandle m_ambianceRoutine;
};

} // namespace Zorvik
