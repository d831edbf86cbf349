// Login and sharing on the local profile: the dollar rewards two seconds after each success,
// from the menu's centre, and nothing for a failure.
#include <gtest/gtest.h>

#include "ServicesWorld.h"
#include "engine/app/Clipboard.h"
#include "engine/storage/SettingsStore.h"
#include "engine/time/Time.h"
#include "engine/ui/TextField.h"
#include "game/monetisation/SocialScript.h"
#include "game/services/Accounts.h"
#include "game/ui/SettingsControl.h"
#include "sdk/HouseSocial.h"

namespace {

using servicestest::ServicesWorld;

// Reaches the social service the game bound at start-up as its house implementation, whose toast,
// sheet and login state the tests read. It is valid only after a ServicesWorld has been built.
sdk::HouseSocial& Social() {
    return *dynamic_cast<sdk::HouseSocial*>(game::SocialScript::instance->Social.get());
}

// Each sprite adds one when its burst is shown, so a result equal to the size of Dollars means the
// whole burst is out.
int DollarSpritesShown(ServicesWorld& w) {
    int n = 0;
    for (engine::Transform* t : w.menu().Dollars)
        n += game::MainMenuController::IsBurstSpriteShown(*t);
    return n;
}

TEST(Social, ASuccessfulShareCopiesTheLinkAndPaysAHundredTwoSecondsLaterEveryTime) {
    ServicesWorld w;
    w.Frames(1);
    ASSERT_EQ(w.Press("settings"), "");
    ASSERT_EQ(w.Press("share"), "");
    EXPECT_EQ(w.engine.clipboard().GetText(), std::string(game::accounts::kStorePage));
    ASSERT_NE(Social().Toast(), nullptr);
    EXPECT_EQ(Social().Toast()->text, "Link copied");
    // Just short of the two-second delay: the wallet still holds its starting 100. The next 0.2
    // seconds bring the total to 2.1, past the delay, and the balance to 200.
    w.Seconds(1.9);
    EXPECT_EQ(w.wallet().DollarCount, 100);
    // The ShareLink setting changes together with the payment, not at the press.
    EXPECT_EQ(w.engine.settings().GetInt("ShareLink", 0), 0);
    w.Seconds(0.2);
    EXPECT_EQ(w.wallet().DollarCount, 200);
    EXPECT_EQ(w.engine.settings().GetInt("ShareLink", 0), 1);
    EXPECT_EQ(DollarSpritesShown(w), static_cast<int>(w.menu().Dollars.size()));
    w.Seconds(3.0);
    EXPECT_EQ(Social().Toast(), nullptr) << "the line goes after a moment";

    ASSERT_EQ(w.Press("share"), "");
    w.Seconds(2.1);
    EXPECT_EQ(w.wallet().DollarCount, 300);
    w.Seconds(5.0);
    EXPECT_EQ(w.wallet().DollarCount, 300) << "each share pays once";
}

TEST(Social, ASharePostedWithAnIdCancelledOrFailedPaysNothing) {
    ServicesWorld w;
    w.Frames(1);
    game::SocialScript& script = *game::SocialScript::instance;
    // The results go straight to the callback, without the button: one carries a post id, one is
    // cancelled, one has an error. All three arrive at the same moment, so a single wait past the
    // delay covers them.
    for (const game::ShareResult& r :
         {game::ShareResult{false, "", "1234_5678"}, game::ShareResult{true, "", ""},
          game::ShareResult{false, "no network", ""}})
        script.ShareCallback(r);
    w.Seconds(3.0);
    EXPECT_EQ(w.wallet().DollarCount, 100);
    EXPECT_EQ(w.engine.settings().GetInt("ShareLink", 0), 0);
}

TEST(Social, LoginThroughTheSheetStopsTheGameAndEachSignInPaysFifty) {
    ServicesWorld w;
    w.Frames(1);
    ASSERT_EQ(w.Press("settings"), "");
    auto* settings =
        dynamic_cast<game::SettingsControl*>(w.menu().GetInformer(game::MainMenuState::Settings));
    EXPECT_EQ(settings->Profile->text, "Not signed in");

    ASSERT_EQ(w.Press("login"), "");
    ASSERT_NE(Social().Sheet(), nullptr);
    EXPECT_EQ(w.engine.time().timeScale(), 0.0f) << "the game stands still behind the sheet";
    // Game time is scaled, so a frame at scale zero adds nothing to it and the exact comparison
    // below holds.
    const double stood = w.engine.time().time();
    // The spaces around the name are deliberate: the profile must end up with "Anna", trimmed.
    w.engine.input().AddText("  Anna ");
    w.Frames(1);
    EXPECT_EQ(w.engine.time().time(), stood);
    ASSERT_EQ(w.Press("loginOk"), "");
    EXPECT_EQ(Social().Sheet(), nullptr);
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
    EXPECT_EQ(Social().UserName(), "Anna");
    EXPECT_EQ(settings->Profile->text, "Profile: Anna");
    // Past the two-second delay after signing in: 100 + 50 = 150.
    w.Seconds(2.1);
    EXPECT_EQ(w.wallet().DollarCount, 150);

    // Logged in already: the press logs out, then in again, and pays again.
    ASSERT_EQ(w.Press("login"), "");
    EXPECT_FALSE(Social().IsLoggedIn());
    EXPECT_EQ(Social().Sheet()->Name(), "Anna") << "the last name is offered";
    ASSERT_EQ(w.Press("loginOk"), "");
    w.Seconds(2.1);
    EXPECT_EQ(w.wallet().DollarCount, 200);

    // Cancelled, or no name typed: nothing.
    ASSERT_EQ(w.Press("login"), "");
    // The press on "login" has already signed Anna out, so cancelling leaves the player signed out
    // rather than restoring the earlier session.
    ASSERT_EQ(w.Press("loginCancel"), "");
    w.Seconds(3.0);
    EXPECT_EQ(w.wallet().DollarCount, 200);
    EXPECT_EQ(settings->Profile->text, "Not signed in");
    EXPECT_EQ(w.engine.time().timeScale(), 1.0f);
}

}  // namespace
