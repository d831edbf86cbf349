/*
 * Runs harmless commands in place of the desktop's URL opener and checks what reaches them, which
 * addresses are refused and how a program that cannot start is reported. The commands write their
 * argument to a file; as that may happen after the opening call has returned, the tests poll the
 * file for about two seconds. The last test sends an address through the settings object, which is
 * built without a window, and checks its sleep and quit flags.
 */
#ifdef BC_HAVE_DESKTOP_WINDOW
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "backend/desktop/DesktopApplicationSettings.h"
#include "backend/desktop/UrlOpener.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

// The address reaches the program as one argument, untouched: shell syntax inside it is text.
TEST(UrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    const fs::path dir = fs::temp_directory_path() / ("bc-url-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path got = dir / "got.txt", pwned = dir / "pwned";
    // Test stand-in for xdg-open: writes its last argument to a file.
    UrlOpener opener({"sh", "-c", "printf '%s' \"$1\" > '" + got.string() + "'", "opener"});
    // The address holds a separator, quotes and a command substitution. A shell that parsed it
    // would run one of the touch commands and create the marker file, which must not exist at the
    // end.
    const std::string url = "https://example.org/app?a=1&b=2;touch '" + pwned.string() +
                            "' $(touch " + pwned.string() + ")";
    std::string error;
    ASSERT_TRUE(opener.Open(url, &error)) << error;
    std::string text;
    // The file can exist while still empty or half written, so the wait ends at the full length,
    // or after 200 rounds of 10 ms, and then the comparison decides.
    for (int i = 0; i < 200 && text.size() < url.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::stringstream s;
        s << std::ifstream(got).rdbuf();
        text = s.str();
    }
    EXPECT_EQ(text, url);
    EXPECT_FALSE(fs::exists(pwned));
    fs::remove_all(dir);
}

TEST(UrlOpenerTest, RefusesWhatIsNoAddressAndReportsAMissingProgram) {
    UrlOpener opener({"true"});
    // The program here succeeds whatever argument it gets, so a false result can only come from
    // the check of the address. Words with a leading dash would reach a real program as options.
    for (const char* bad : {"", "-h", "--help", "http://a\nb"}) {
        std::string error;
        EXPECT_FALSE(opener.Open(bad, &error)) << bad;
        EXPECT_NE(error.find("not an address"), std::string::npos) << error;
    }
    std::string error;
    // A program that cannot be started has to fail in the call itself, with its path in the
    // message.
    EXPECT_FALSE(UrlOpener({"/nonexistent/opener"}).Open("https://example.org", &error));
    EXPECT_NE(error.find("cannot start /nonexistent/opener"), std::string::npos) << error;
    EXPECT_TRUE(opener.Open("https://example.org", &error)) << error;
}

TEST(DesktopApplicationSettingsTest, OpensAddressesWithTheOpenerAndQuits) {
    const fs::path dir = fs::temp_directory_path() / ("bc-settings-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path got = dir / "got.txt";
    // With sh -c, the word after the script becomes $0, so the address added behind it arrives as
    // $1.
    DesktopApplicationSettings settings(
        nullptr, UrlOpener({"sh", "-c", "printf '%s' \"$1\" > '" + got.string() + "'", "opener"}));
    settings.OpenURL("https://example.org/rate");
    EXPECT_EQ(settings.lastOpenedUrl(), "https://example.org/rate");
    std::string text;
    for (int i = 0; i < 200 && text.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::stringstream s;
        s << std::ifstream(got).rdbuf();
        text = s.str();
    }
    EXPECT_EQ(text, "https://example.org/rate");

    settings.SetNeverSleep(true);  // no window: nothing to keep awake, and no harm
    settings.Tick(100.0);
    EXPECT_TRUE(settings.neverSleep());
    EXPECT_FALSE(settings.quitRequested());
    settings.Quit();
    EXPECT_TRUE(settings.quitRequested());
    fs::remove_all(dir);
}

}  // namespace
}  // namespace backend
#endif
