#pragma once
// The offline analytics stand-in: every event becomes one JSON line appended to a file,
// {"event":"UpFloor#1","level":6} or {"event":"AdExperienceNo","location":"AdExperienceNo"},
// so a player's or a test's session can be read back.
// The file is opened for each event and closed again: a crash loses at most the line being
// written, and lines already there are never rewritten. An event is one whole line or none:
// the part of a line a full disk cut off is taken back, and a line an earlier run left torn
// gets its end before the next event.
#include <filesystem>
#include <string>
#include <string_view>

#include "game/services/IAnalytics.h"

namespace sdk {

class FileAnalytics : public game::IAnalytics {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";

    explicit FileAnalytics(std::filesystem::path file);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, int value) override;
    void LogEvent(std::string_view name, std::string_view parameter,
                  std::string_view value) override;

    const std::filesystem::path& file() const { return file_; }

    // One event's line without its newline: the parameter with a number, a text, or none.
    static std::string Line(std::string_view name, std::string_view parameter, const int* value,
                            const std::string_view* text = nullptr);

  private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    bool failed_ = false;  // logged once; later events keep trying quietly
};

}  // namespace sdk
