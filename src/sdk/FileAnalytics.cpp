#include "sdk/FileAnalytics.h"

#include <fstream>

#include "engine/log/Log.h"
#include "engine/util/JsonWriter.h"

namespace sdk {

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

std::string FileAnalytics::Line(std::string_view name, std::string_view parameter, const int* value,
                                const std::string_view* text) {
    engine::JsonWriter json;
    json.BeginObject();
    json.Key("event");
    json.String(name);
    if (value) {
        json.Key(parameter);
        json.Number(*value);
    } else if (text) {
        json.Key(parameter);
        json.String(*text);
    }
    json.EndObject();
    return json.str();
}

void FileAnalytics::LogEvent(std::string_view name) { Append(Line(name, {}, nullptr)); }

void FileAnalytics::LogEvent(std::string_view name, std::string_view parameter, int value) {
    Append(Line(name, parameter, &value));
}

void FileAnalytics::LogEvent(std::string_view name, std::string_view parameter,
                             std::string_view value) {
    Append(Line(name, parameter, nullptr, &value));
}

void FileAnalytics::Append(const std::string& line) {
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    if (out) out.flush();
    if (!out && !failed_) {
        failed_ = true;
        engine::Log::Warning("analytics: cannot append to \"" + file_.string() +
                             "\"; events are dropped until it can be written");
    }
}

}  // namespace sdk
