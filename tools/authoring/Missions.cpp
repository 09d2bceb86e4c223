/*
 * Prints the missions by letting the exporters write to the log while a sink passes their entries
 * on to the console, debug entries excepted.
 */
#include "authoring/Commands.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/time/Clock.h"
#include "progression/missions/MissionLibrairy.h"

namespace Zorvik {

int ListMissions(const EngineOptions& options) {
    VirtualClock clock;
    const Engine engine(options, clock);
    const auto exporters = engine.GetContent().LoadAll<MissionsToTextExporter>();
    Log::SetSink([](const LogEntry& entry) {
        if (entry.level != LogLevel::Debug)
            fmt::print("{}", entry.text);
    });
    // Content with errors gives no list, only exit code 1. The exporters are loaded before this so
    // that their errors count.
    if (engine.GetContent().Errors().empty()) {
        for (const Ref<MissionsToTextExporter>& exporter : exporters)
            exporter->Print();
    }
    Log::SetSink({});
    return engine.GetContent().Errors().empty() ? 0 : 1;
}

} // namespace Zorvik
