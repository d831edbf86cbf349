/*
 * Finds Xvfb on PATH, runs it as a child process and reads the display number it chose from a
 * pipe, then changes DISPLAY for the whole process. Clients therefore have to connect after Start
 * has returned true and be gone before Stop. A positive pid_ marks a running child, which Stop
 * ends and waits for; without one Stop does nothing.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace testsupport {

namespace {
bool Executable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// Tries the PATH entries in order and returns the first executable match, or an empty string. For
// "/usr/bin:/bin" the first entry ends at 8 and the second at 13; start then becomes 14, past the
// length, and the loop ends.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/Xvfb";
        if (Executable(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}
}  // namespace

bool XvfbServer::Start(std::string* why) {
    std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        *why = "Xvfb is not installed (apt-get install xvfb): the window tests need a display";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        *why = "cannot make a pipe for Xvfb";
        return false;
    }
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        *why = "cannot fork for Xvfb";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, STDIN_FILENO);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        // The write end of the pipe stays open across execl, so its number can be handed over as
        // text.
        std::string fd = std::to_string(fds[1]);
        execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit skips the exit handlers and buffered output that the
        // child copied from the test process.
        _exit(127);
    }
    // With the parent's copy closed, the death of the child closes the pipe: read returns 0 and
    // the loop below ends early instead of waiting for the timeout.
    close(fds[1]);
    pid_ = pid;
    // Xvfb writes the display number once it is ready for clients.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The digits may come in pieces, so reading goes on until the newline. The limit of 10000 ms
    // applies to each wait.
    while (poll(&p, 1, 10000) > 0) {
        char buf[16];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<std::size_t>(n));
        if (number.find('\n') != std::string::npos) break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty()) {
        Stop();
        *why = "Xvfb did not come up within 10 seconds";
        return false;
    }
    display_ = ":" + number;
    if (const char* d = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = d;
    }
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    return true;
}

void XvfbServer::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // Waiting collects the child so that no zombie stays behind. Resetting pid_ then makes a
    // second Stop, such as the destructor's, do nothing.
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (hadDisplay_)
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else
        unsetenv("DISPLAY");
    hadDisplay_ = false;
}

}  // namespace testsupport
