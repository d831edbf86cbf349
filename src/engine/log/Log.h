#pragma once
// The engine log: levels, pluggable sinks, and a capturing sink for tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string message;
};

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes "[level] message" lines to standard error.
class StderrSink final : public LogSink {
  public:
    void Write(const LogEntry& entry) override;
};

// Keeps every entry; tests assert on it.
class CaptureSink final : public LogSink {
  public:
    void Write(const LogEntry& entry) override { entries.push_back(entry); }
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level, std::string_view text) const;
    std::vector<LogEntry> entries;
};

class Log {
  public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Entries below this level are dropped (default: Info, everything).
    static void SetMinLevel(LogLevel level);
    // Replaces all sinks (the default sink is StderrSink at Warning and above).
    static void ResetSinks();
};

// Installs a CaptureSink for its lifetime and silences the default sink meanwhile.
class ScopedLogCapture {
  public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureSink& sink() { return *sink_; }

  private:
    std::shared_ptr<CaptureSink> sink_;
    std::vector<std::shared_ptr<LogSink>> saved_;
};

}  // namespace engine
