/*
 * Passes each message that reaches the minimum level to one process-wide list of sinks, which
 * starts with a StderrSink. ScopedLogCapture saves that list, puts its own sink in its place and
 * restores the saved list when destroyed. Nested captures must therefore end in reverse order, and
 * sinks added during a capture go with it.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks{std::make_shared<StderrSink>()};
    LogLevel minLevel = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so logging from another file's static initializer finds it ready.
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void StderrSink::Write(const LogEntry& entry) {
    if (entry.level == LogLevel::Info) return;  // info is for captures and files, not the terminal
    std::fprintf(stderr, "[%s] %s\n", ToString(entry.level), entry.message.c_str());
}

bool CaptureSink::Contains(LogLevel level, std::string_view text) const {
    return Count(level, text) > 0;
}

std::size_t CaptureSink::Count(LogLevel level, std::string_view text) const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
            return e.level == level && e.message.find(text) != std::string::npos;
        }));
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& st = State();
    if (static_cast<int>(level) < static_cast<int>(st.minLevel)) return;
    LogEntry entry{level, std::string(message)};
    // The copy also shares ownership, so a sink that removes itself lives until its Write returns;
    // list changes count from the next message.
    auto sinks = st.sinks;  // a sink may add or remove sinks
    for (auto& s : sinks) s->Write(entry);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) { State().sinks.push_back(std::move(sink)); }

// Compares pointers, so a sink added twice loses both entries.
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) { std::erase(State().sinks, sink); }

void Log::SetMinLevel(LogLevel level) { State().minLevel = level; }

// The minimum level keeps its value.
void Log::ResetSinks() {
    State().sinks.clear();
    State().sinks.push_back(std::make_shared<StderrSink>());
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CaptureSink>()) {
    saved_ = State().sinks;
    State().sinks = {sink_};
}

ScopedLogCapture::~ScopedLogCapture() { State().sinks = saved_; }

}  // namespace engine
