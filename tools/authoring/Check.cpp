/*
 * Starts an engine on the content, runs the checks and turns the error log into the exit code.
 * Findings that come back as lists are logged as errors too, so that one sink prints and counts
 * everything.
 */
#include "app/ContentReach.h"
#include "authoring/Commands.h"
#include "core/sheets/ContentSync.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/time/Clock.h"

namespace Zorvik {

int CheckContent(const EngineOptions& options) {
    int mistakes = 0;
    Log::SetSink([&](const LogEntry& entry) {
        if (entry.level != LogLevel::Error)
            return;
        ++mistakes;
        fmt::print("{}{}\n", entry.text, entry.context.empty() ? "" : " [" + entry.context + "]");
    });
    {
        // The engine lives inside this block, so errors from its start and its end are counted as
        // well. The sink refers to a local variable and is cleared before the function returns.
        VirtualClock clock;
        const Engine engine(options, clock);
        for (const ContentError& missing : engine.FindMissingContent())
            Log::Error("{}", missing.ToString());
        engine.GetContent().CheckEverything();
        CheckReach(engine.GetContent());
        const SyncPlan plan = PlanContentSync(engine.GetContent());
        for (const ContentError& error : plan.errors)
            Log::Error("{}", error.ToString());
        for (const ContentError& change : plan.changes)
            Log::Error("{} is out of step: run `authoring sync`", change.ToString());
    }
    Log::SetSink({});
    if (mistakes == 0)
        fmt::print("The content has no mistakes.\n");
    return mistakes == 0 ? 0 : 1;
}

} // namespace Zorvik
