#include "core/time/TimeManager.h"

#include "core/save/GameDatas.h"
#include "engine/time/Time.h"

#include <limits>

namespace Zorvik {

namespace {

std::chrono::local_days LocalDate(const TimeDatas& stamp) {
    return std::chrono::floor<std::chrono::days>(stamp.time());
}

} // namespace

void TimeManager::InitTimeManager() {
    GameDatas& datas = GameDatas::current();
    if (datas.firstOpenTimestamp.isInit()) {
        datas.previousTimeSpend += float(datas.lastSaveTimestamp.ElapsedTimeBetween(datas.openTimestamp));
        const bool crossedMidnight = LocalDate(datas.openTimestamp) != LocalDate(datas.lastSaveTimestamp);
        if (crossedMidnight && datas.retention < std::numeric_limits<int>::max())
            ++datas.retention;
    } else {
        datas.firstOpenTimestamp.UpdateTimestamp();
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
