/*
 * Adds facts about the player, the device and the build to an event's parameters, each only when
 * the settings ask for it. The values are read from the save and the managers at the time of the
 * call. Clashes over reserved keys are logged, while the two world keys give way silently.
 */
#include "services/analytics/GlobalParameters.h"

#include "core/device/DeviceManager.h"
#include "core/device/VersionManager.h"
#include "core/save/GameDatas.h"
#include "core/settings/GameConfig.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"

namespace Zorvik {

namespace {

std::string FormatDate(std::chrono::local_seconds time) {
    // The time is cut down to whole days, as a calendar date cannot be made from seconds. Month
    // and day are not padded: 7 March 2024 gives "2024.3.7".
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
    return fmt::format("{}.{}.{}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

} // namespace

void TemplateGlobalParameters::GetParameters(EventParameters& parameters) const {
    const GameConfig::Analytics::GlobalEvents& wanted = GameConfig::current().analytics.globalEvents;
    const GameDatas& datas = GameDatas::current();
    const auto addReserved = [&](const char* key, EventValue value) {
        if (!parameters.Add(key, std::move(value)))
            Log::Error("The analytics parameter {} is reserved.", key);
    };

    if (wanted.sessionCount)
        addReserved("session_count", datas.sessionCount);
    // Sent as text in whole units, so 125.6 becomes "126".
    if (wanted.totalPlaytime)
        addReserved("total_playtime", fmt::format("{:.0f}", TimeManager::totalPlaytime()));
    if (wanted.firstOpenDate)
        addReserved("first_open_date", FormatDate(datas.firstOpenTimestamp.time()));
    if (wanted.firstOpenVersion)
        addReserved("first_open_version", datas.firstLaunchVersion);
    if (wanted.deviceTier)
        addReserved("device_tier", EnumName(DeviceManager::Tier()));
    if (wanted.fpsTier)
        addReserved("FPS", EnumName(DeviceManager::FramerateTier()));
    // Added without the check, because events such as enter_world bring a world_index of their
    // own.
    if (wanted.worldIndex)
        parameters.Add("world_index", datas.currentMapIndex);
    if (wanted.highestUnlockedWorldIndex)
        parameters.Add("max_world_index", datas.highestMapUnlocked);
    if (wanted.buildNumber)
        addReserved("build_number", VersionManager::buildNumber());
    // A retention of 7 is sent as "D7".
    if (wanted.retention)
        addReserved("retention", fmt::format("D{}", datas.retention));
}

} // namespace Zorvik
