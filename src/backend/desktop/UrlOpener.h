#pragma once
// Opens an address with the desktop's opener (xdg-open), started through fork and exec with an
// argument vector: the address is one argument, never parsed by a shell.
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class UrlOpener {
  public:
    // The program and its leading arguments; the address is appended as the last argument.
    explicit UrlOpener(std::vector<std::string> command = {"xdg-open"});

    // False with a reason for an address that is empty, starts with '-' (it would read as an
    // option), holds control characters, or when the program cannot be started. Does not wait
    // for the program to finish.
    bool Open(std::string_view url, std::string* error) const;

    static bool Acceptable(std::string_view url);

  private:
    std::vector<std::string> command_;
};

}  // namespace backend
