#pragma once

#include "engine/base/Object.h"

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <string>

namespace Zorvik {

/// Debug lines are for whoever follows the code: sinks get them, the log file and the terminal do not. Information
/// lines go to the log file; only warnings and errors reach the terminal as well.
enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
    /// The name of the object that the line is about; may be empty.
    std::string context;
};

/// `Log::Error("No row for level {}.", level)`, or with the object concerned first: `Log::Error(this, "...")`.
namespace Log {

void Write(LogLevel level, Owner context, std::string text);
/// Sends the lines to `sink` in place of the terminal and the file; an empty sink undoes that.
void SetSink(std::function<void(const LogEntry&)> sink);
/// Starts the log file afresh there; an empty path closes it. Returns false when it cannot be written.
bool SetFile(const std::filesystem::path& file);
/// Logs the exception being handled as an error. Call it inside a catch block.
void CaughtException(Owner context);

template <LogLevel Level>
struct Writer {
    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) const {
        Write(Level, nullptr, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    void operator()(Owner context, fmt::format_string<Args...> format, Args&&... args) const {
        Write(Level, context, fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

inline constexpr Writer<LogLevel::Debug> Debug;
inline constexpr Writer<LogLevel::Info> Info;
inline constexpr Writer<LogLevel::Warning> Warning;
inline constexpr Writer<LogLevel::Error> Error;

} // namespace Log

/// Runs game code from the engine: an exception is logged with the name of `context`, and play goes on.
template <class Function>
void Guarded(Owner context, Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CaughtException(context);
    }
}

} // namespace Zorvik
