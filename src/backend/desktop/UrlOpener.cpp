/*
 * Starts the opener program in a detached process and reports whether it could be started. Open
 * checks the address, builds the argument vector, then forks twice: the middle process exits at
 * once and the grandchild becomes the program. The caller reaps the middle process and reads the
 * pipe, which carries either an errno value or end of file.
 */
#include "backend/desktop/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace backend {

UrlOpener::UrlOpener(std::vector<std::string> command) : command_(std::move(command)) {}

bool UrlOpener::Acceptable(std::string_view url) {
    if (url.empty() || url.front() == '-') return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up pass instead of comparing as negative values
    // below 0x20.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool UrlOpener::Open(std::string_view url, std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (command_.empty()) return fail("no opener program");
    if (!Acceptable(url)) return fail("not an address to open: '" + std::string(url) + "'");
    std::vector<std::string> args = command_;
    args.emplace_back(url);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change from here until the
    // exec.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The exec result comes back through a close-on-exec pipe: nothing read means it started.
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0) return fail(std::string("pipe: ") + std::strerror(errno));
    const pid_t child = fork();
    if (child < 0) {
        close(pipefd[0]);
        close(pipefd[1]);
        return fail(std::string("fork: ") + std::strerror(errno));
    }
    if (child == 0) {
        // A grandchild runs the opener, so nobody has to wait for it and no zombie is left.
        close(pipefd[0]);
        const pid_t grandchild = fork();
        if (grandchild < 0) {
            const int e = errno;
            (void)!write(pipefd[1], &e, sizeof e);
            _exit(1);
        }
        if (grandchild > 0) _exit(0);
        setsid();
        execvp(argv[0], argv.data());
        const int e = errno;
        (void)!write(pipefd[1], &e, sizeof e);
        _exit(127);
    }
    // The read below sees end of file only once every write end is closed, including this one.
    close(pipefd[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t n;
    // Blocks until the grandchild execs, which closes its end and gives 0 bytes, or sends its
    // errno.
    while ((n = read(pipefd[0], &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    close(pipefd[0]);
    if (n == static_cast<ssize_t>(sizeof execError))
        return fail("cannot start " + command_.front() + ": " + std::strerror(execError));
    return true;
}

}  // namespace backend
