#pragma once
// A private X server for the window tests: starts `Xvfb -displayfd` (which picks a free display
// number and reports it once it accepts clients), points DISPLAY at it, and stops it at the end.
// Mesa's software GL is selected so the pictures are the same on every machine.
#include <sys/types.h>

#include <string>

namespace testsupport {

class XvfbServer {
  public:
    XvfbServer() = default;
    ~XvfbServer() { Stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // False with the reason (Xvfb not installed, did not start).
    bool Start(std::string* why);
    void Stop();
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace testsupport
