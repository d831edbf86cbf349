#include "app/TablesCsv.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/util/CharConvShim.h"

namespace app {
namespace {

template <class T>
void Append(std::string& out, T value) {
    char buffer[64];
    const auto result = engine::charconv::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

std::string FormatTableCsv(std::span<const game::ConfigLevel> rows) {
    std::string out;
    out.reserve(kTablesCsvHeader.size() + 1 + rows.size() * 120);
    out.append(kTablesCsvHeader);
    out.push_back('\n');
    for (const game::ConfigLevel& row : rows) {
        Append(out, row.Level);
        out.push_back(',');
        Append(out, row.WorkerCount);
        out.push_back(',');
        Append(out, row.WorkerSpeed);  // float: shortest text that reads back to the float
        out.push_back(',');
        Append(out, row.LoadingSpeed);
        out.push_back(',');
        Append(out, row.MaxCapacity);
        out.push_back(',');
        Append(out, row.Price);
        out.push_back(',');
        Append(out, row.Bonus);
        out.push_back(',');
        Append(out, row.PassiveIncome);
        out.push_back('\n');
    }
    return out;
}

bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text,
                         std::string& error) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const auto fail = [&](const char* what) {
        error = std::string(what) + " " + temp.string() + ": " + std::strerror(errno);
        return false;
    };

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create");
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            const int saved = errno;
            ::close(fd);
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            errno = saved;
            return fail("cannot write");
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    const bool synced = ::fsync(fd) == 0;
    int saved = errno;
    const bool closed = ::close(fd) == 0;
    if (!closed) saved = errno;
    if (!synced || !closed) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        errno = saved;
        return fail("cannot flush");
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        error = "cannot replace " + path.string() + ": " + std::strerror(saved);
        return false;
    }
    return true;
}

}  // namespace app
