#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tide {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

// Sends the lines of `threshold` and above to `sink`; an empty sink means standard error.
void SetSink(Sink sink, LogLevel threshold = LogLevel::Info);
// Error lines written since the last Reset().
int ErrorCount();
// Zeroes the error count and lets ErrorOnce lines be written again.
void Reset();

void Write(LogLevel level, bool once, fmt::string_view format, fmt::format_args args);

// Progress that repeats every frame. A player's terminal does not show it, and then it is not even formatted.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, false, format, fmt::make_format_args(args...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, false, format, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, false, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, false, format, fmt::make_format_args(args...));
}
// For a mistake in the data that code meets every frame: the same line is written only once.
template <class... Args>
void ErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, true, format, fmt::make_format_args(args...));
}

}  // namespace Log
}  // namespace tide
