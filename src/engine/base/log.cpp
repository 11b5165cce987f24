/*
 * Passes log lines through one state shared by the whole process. Write drops those below the
 * threshold before it formats them; then, under the lock, it drops repeats, counts errors and
 * hands the line to the sink or to standard error.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <unordered_set>

namespace tide::Log {
namespace {

struct State {
    Sink sink;
    LogLevel threshold = LogLevel::Info;
    int errorCount = 0;
    std::unordered_set<std::string> writtenOnce;
    std::mutex writing;  // Jobs log from several threads.
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void SetSink(Sink sink, LogLevel threshold) {
    GetState().sink = std::move(sink);
    GetState().threshold = threshold;
}

int ErrorCount() { return GetState().errorCount; }

void Reset() {
    GetState().errorCount = 0;
    GetState().writtenOnce.clear();
}

void Write(LogLevel level, bool once, fmt::string_view format, fmt::format_args args) {
    State& state = GetState();
    if (level < state.threshold) return;
    const std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(state.writing);
    // Compares the finished line, so other arguments make a new one. A repeat leaves before it is
    // counted.
    if (once && !state.writtenOnce.insert(line).second) return;
    if (level == LogLevel::Error) ++state.errorCount;
    // The sink runs under the lock, so it must not log.
    if (state.sink) return state.sink(level, line);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace tide::Log
