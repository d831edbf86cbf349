/*
 * Builds one JSON object per event and appends it with a newline to a file. The LogEvent overloads
 * differ only in what they hand to Line, and Append does all the file work: open, mend the end of
 * the file, write, undo a partial write, close. File errors are not returned to the caller; the
 * first is logged, and failed_ then mutes that message for the rest of the object's life.
 */
#include "sdk/FileAnalytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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
    // A number wins over a text if both are given; with neither, the parameter name is dropped.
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
    std::string text = line + '\n';
    bool ok = false;
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        struct stat st {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        // A line an earlier run left torn (a crash, a full disk) gets its end first, so this
        // event is not glued onto it.
        if (regular && st.st_size > 0) {
            // fd is write-only, so the last byte is read through a second descriptor. If that
            // fails, last keeps its newline and the file counts as ending in a whole line.
            const int reader = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
            char last = '\n';
            if (reader >= 0) {
                if (::pread(reader, &last, 1, st.st_size - 1) == 1 && last != '\n')
                    text.insert(text.begin(), '\n');
                ::close(reader);
            }
        }
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            // A signal that came before any byte went out is no failure: the same rest is tried
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        ok = written == text.size();
        // A full disk took part of the line: the part goes, so the file holds whole lines only.
        if (!ok && written > 0 && regular && ::ftruncate(fd, st.st_size) != 0)
            engine::Log::Warning("analytics: cannot take back a torn line in \"" + file_.string() +
                                 "\"");
        // close comes first in the condition so that the descriptor is released even after a
        // failed write; its own error counts as a failure too.
        ok = ::close(fd) == 0 && ok;
    }
    if (!ok && !failed_) {
        failed_ = true;
        engine::Log::Warning("analytics: cannot append to \"" + file_.string() +
                             "\"; events are dropped until it can be written");
    }
}

}  // namespace sdk
