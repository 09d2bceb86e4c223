#include "core/time/TimeManager.h"

#include "core/save/GameDatas.h"
#include "engine/time/Time.h"

#include <limits>

namespace Zorvik {

namespace {

std::chrono::local_days LocalDate(const TimeDatas& stamp) {
    return std::chrono::floor<std::chrono::days>(stamp.time());
}

/// False for a session that was killed before it could save: how long it lasted is unknown, and the span between its
/// start and the save before it was time away, which counts neither as play nor as a day.
bool SavedSinceOpening(const GameDatas& datas) {
    return datas.openTimestamp.isInit() && datas.lastSaveTimestamp.isInit() &&
           datas.lastSaveTimestamp.timestamp() >= datas.openTimestamp.timestamp();
}

} // namespace

void TimeManager::InitTimeManager() {
    GameDatas& datas = GameDatas::current();
    if (!datas.firstOpenTimestamp.isInit()) {
        datas.firstOpenTimestamp.UpdateTimestamp();
    } else if (SavedSinceOpening(datas)) {
        datas.previousTimeSpend += float(datas.lastSaveTimestamp.ElapsedTimeBetween(datas.openTimestamp));
        const bool crossedMidnight = LocalDate(datas.openTimestamp) != LocalDate(datas.lastSaveTimestamp);
        if (crossedMidnight && datas.retention < std::numeric_limits<int>::max())
            ++datas.retention;
    }
    timeSincePrevSessionLaunch = datas.openTimestamp.elapsedTime();
    datas.openTimestamp.UpdateTimestamp();
    timeSincePrevSessionSave = datas.openTimestamp.ElapsedTimeBetween(datas.lastSaveTimestamp);
    GameDatas::onBeforeSave.AddStatic(&TimeManager::OnBeforeSave);
}

void TimeManager::OnBeforeSave() {
    GameDatas& datas = GameDatas::current();
    datas.lastSaveTimestamp.UpdateTimestamp();
    datas.lastWorldSave[datas.currentMapIndex].UpdateTimestamp();
}

int64_t TimeManager::GetTimestamp() {
    return int64_t(std::floor(Time::UnixTime()));
}

double TimeManager::timeSinceLaunch() {
    return GameDatas::current().openTimestamp.elapsedTime();
}

double TimeManager::timeSinceFirstLaunch() {
    return GameDatas::current().firstOpenTimestamp.elapsedTime();
}

float TimeManager::totalPlaytime() {
    return GameDatas::current().previousTimeSpend + sessionPlaytime();
}

float TimeManager::sessionPlaytime() {
    return float(Time::SinceLaunch());
}

} // namespace Zorvik
