/*
 * Sends log entries to a sink if one is set, and otherwise to the log file and the error stream.
 * Write is where the choice is made; the sink and file are shared by the whole process.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <memory>

namespace Zorvik::Log {
namespace {

// Set by whoever runs the engine, around whole runs.
std::function<void(const LogEntry&)> s_sink;
std::unique_ptr<std::FILE, decltype(&std::fclose)> s_file(nullptr, &std::fclose);

void Print(std::FILE* stream, const LogEntry& entry) {
    const char* prefix = entry.level == LogLevel::Error     ? "error: "
                         : entry.level == LogLevel::Warning ? "warning: "
                                                            : "";
    const std::string suffix = entry.context.empty() ? "" : " [" + entry.context + "]";
    std::fprintf(stream, "%s%s%s\n", prefix, entry.text.c_str(), suffix.c_str());
    // A crash or a kill must not take the last lines with it.
    std::fflush(stream);
}

} // namespace

void Write(LogLevel level, Owner context, std::string text) {
    const Object* object = context.Id().Resolve();
    const LogEntry entry{level, std::move(text), object ? object->DebugName() : ""};
    // A sink replaces the other outputs and also receives Debug entries, which are dropped without
    // one.
    if (s_sink)
        return s_sink(entry);
    if (level == LogLevel::Debug)
        return;
    if (s_file)
        Print(s_file.get(), entry);
    if (level >= LogLevel::Warning)
        Print(stderr, entry);
}

void SetSink(std::function<void(const LogEntry&)> sink) {
    s_sink = std::move(sink);
}

bool SetFile(const std::filesystem::path& file) {
    // The new file is opened, and emptied, before the old one is closed. If opening fails, the old
    // one is closed all the same and no file is in use.
    s_file.reset(file.empty() ? nullptr : std::fopen(file.c_str(), "w"));
    return file.empty() || s_file;
}

void CaughtException(Owner context) {
    try {
        // Rethrowing recovers the type of the current exception. This must be called while one is
        // being handled; otherwise the bare throw ends the program.
        throw;
    } catch (const std::exception& exception) {
        Error(context, "Exception: {}", exception.what());
    } catch (...) {
        Error(context, "Exception of an unknown kind.");
    }
}

} // namespace Zorvik::Log
