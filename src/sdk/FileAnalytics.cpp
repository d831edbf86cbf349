#include "sdk/FileAnalytics.h"

#include <cstdio>
#include <fstream>

#include "engine/log/Log.h"

namespace sdk {
namespace {

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

std::string FileAnalytics::Line(std::string_view name, std::string_view parameter,
                                const int* value) {
    std::string line = "{\"event\":";
    AppendJsonString(line, name);
    if (value) {
        line += ',';
        AppendJsonString(line, parameter);
        line += ':';
        line += std::to_string(*value);
    }
    line += '}';
    return line;
}

void FileAnalytics::LogEvent(std::string_view name) { Append(Line(name, {}, nullptr)); }

void FileAnalytics::LogEvent(std::string_view name, std::string_view parameter, int value) {
    Append(Line(name, parameter, &value));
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
