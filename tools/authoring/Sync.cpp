/*
 * Writes the sheets' values into the content files on disk and prints each change. The whole plan
 * is made before any file is touched, so one mistake in it means that nothing is written and the
 * result is 1.
 */
#include "authoring/Commands.h"
#include "core/sheets/ContentSync.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/time/Clock.h"

namespace Zorvik {

int SyncContent(const EngineOptions& options) {
    // Reading the sheets is talkative; only the changes and the mistakes matter here.
    Log::SetSink([](const LogEntry& entry) {
        if (entry.level >= LogLevel::Warning)
            fmt::print(stderr, "{}\n", entry.text);
    });
    VirtualClock clock;
    const Engine engine(options, clock);
    Content& content = engine.GetContent();
    content.KeepSources();
    const SyncPlan plan = PlanContentSync(content);
    for (const ContentError& error : plan.errors)
        Log::Error("{}", error.ToString());
    if (!plan.errors.empty())
        return 1;

    for (const auto& [path, text] : plan.files)
        Files::WriteAtomically(content.DiskPath(path), text);
    for (const ContentError& change : plan.changes)
        fmt::print("{}\n", change.ToString());
    fmt::print("{} values changed in {} files.\n", plan.changes.size(), plan.files.size());
    // Errors that the content holds still give 1 here, even though the planned files have been
    // written by now.
    return content.Errors().empty() ? 0 : 1;
}

} // namespace Zorvik
