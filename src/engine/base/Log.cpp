#include "engine/base/Log.h"

#include <cstdio>

namespace Zorvik::Log {
namespace {

// Set by whoever runs the engine, around whole runs.
std::function<void(const LogEntry&)> s_sink;

void Print(const LogEntry& entry) {
    const char* prefix = entry.level == LogLevel::Error     ? "error: "
                         : entry.level == LogLevel::Warning ? "warning: "
                                                            : "";
    const std::string suffix = entry.context.empty() ? "" : " [" + entry.context + "]";
    std::fprintf(stderr, "%s%s%s\n", prefix, entry.text.c_str(), suffix.c_str());
}

} // namespace

void Write(LogLevel level, Owner context, std::string text) {
    const Object* object = context.Id().Resolve();
    const LogEntry entry{level, std::move(text), object ? object->DebugName() : ""};
    if (s_sink)
        s_sink(entry);
    else if (level != LogLevel::Debug)
        Print(entry);
}

void SetSink(std::function<void(const LogEntry&)> sink) {
    s_sink = std::move(sink);
}

void CaughtException(Owner context) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Error(context, "Exception: {}", exception.what());
    } catch (...) {
        Error(context, "Exception of an unknown kind.");
    }
}

} // namespace Zorvik::Log
