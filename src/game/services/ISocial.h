#pragma once
// The social network's service: log in with read permissions and share a link. What the game
// asks of it: whether it is initialised; initialise it with an init-complete handler and a
// hide-the-game handler (called with false while the network's own screens cover the game,
// true when the game shows again); report the app's activation; whether a user is logged in;
// log out; log in; share a link. The login handler is called when the attempt ends; a share
// result carries a cancelled flag, an error text and a post id. Handlers come on the game's
// main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LoginResult {
    bool cancelled = false;
    std::string error;
};

struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

class ISocial {
  public:
    virtual ~ISocial() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> callback) = 0;
    virtual void ShareLink(std::string_view contentUrl, std::string_view title,
                           std::string_view description, std::string_view photoUrl,
                           std::function<void(const ShareResult&)> callback) = 0;
    // The logged-in user's profile name; empty while nobody is logged in.
    virtual std::string UserName() const = 0;
};

}  // namespace game
