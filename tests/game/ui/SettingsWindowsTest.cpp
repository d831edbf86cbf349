// The settings and the windows they open, pressed as a player presses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../monetisation/ServicesWorld.h"
#include "engine/app/Clipboard.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/Light.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "game/economy/UpgradeFloorControl.h"
#include "game/monetisation/PlayAds.h"
#include "game/scenes/HudTemplate.h"
#include "game/services/Accounts.h"
#include "game/services/IAnalytics.h"
#include "game/services/ISaveTransfer.h"
#include "game/ui/SaveTransferControl.h"
#include "game/ui/SetRatingControl.h"
#include "game/ui/SettingsControl.h"
#include "game/ui/SoundManager.h"

namespace {

using game::MainMenuState;
using servicestest::ServicesWorld;

// Expects the Settings row of the menu to hold a SettingsControl. The reference points into the
// world's scene, so it must not outlive w.
game::SettingsControl& Settings(ServicesWorld& w) {
    return *dynamic_cast<game::SettingsControl*>(w.menu().GetInformer(MainMenuState::Settings));
}

TEST(SettingsWindows, MusicAndEffectsEachGoQuietUnderTheMasterSwitch) {
    ServicesWorld w;
    w.Frames(1);
    game::SoundManager& sound = *game::SoundManager::instance;
    auto* device = dynamic_cast<engine::NullAudioDevice*>(&w.engine.audio());
    ASSERT_NE(device, nullptr);
    // Counts the sounds that do not loop, which leaves looping music out of the comparison.
    auto cues = [&] {
        std::size_t n = 0;
        for (const auto& r : device->history()) n += !r.loop;
        return n;
    };
    ASSERT_EQ(w.Press("settings"), "");  // its click is a cue
    game::SettingsControl& s = Settings(w);

    ASSERT_EQ(w.Press("music"), "");
    EXPECT_FALSE(sound.music->enabled());
    EXPECT_EQ(s.Music.state->text, "Off");
    // Taken after the two presses above, since a press may add a click of its own.
    const std::size_t before = cues();
    sound.Play(game::SoundType::Click);
    EXPECT_EQ(cues(), before + 1) << "the effects still play";

    ASSERT_EQ(w.Press("effects"), "");
    // Copied before the muted Play. If it is unchanged afterwards, the cue was dropped before a
    // channel was chosen, not merely played without sound.
    const auto channel = sound.other;
    sound.Play(game::SoundType::Click);
    // Still only the one cue from the first Play: neither the press that turned the effects off
    // nor the Play after it added another.
    EXPECT_EQ(cues(), before + 1);
    EXPECT_EQ(sound.other, channel) << "no channel is taken";
    EXPECT_EQ(s.Effects.state->text, "Off");

    // Both switches go back on first, so the silence that follows can come only from the master
    // switch.
    ASSERT_EQ(w.Press("music"), "");
    ASSERT_EQ(w.Press("effects"), "");
    EXPECT_TRUE(sound.music->enabled());
    // The master switch silences both whatever their own say.
    w.engine.settings().SetString("Sound", "off");
    // The setting was written straight to the store, past any button, so the manager has to be
    // told to read it again.
    sound.ChackSound();
    EXPECT_FALSE(sound.music->enabled());
    EXPECT_FALSE(sound.CuesOn());
}

TEST(SettingsWindows, ALanguageButtonSwitchesEveryTextAtOnceAndHindiComesByItsName) {
    ServicesWorld w;
    w.Seconds(1.0);
    auto localization = w.context->container().Get<engine::Localization>();
    ASSERT_EQ(w.Press("settings"), "");
    ASSERT_EQ(w.Press("language"), "");
    ASSERT_EQ(w.menu().CurrentState(), MainMenuState::SelectLanguage);
    // Put up before the switch, so its text has to change in place and not at the next showing.
    w.menu().ShowMessage();  // on the screen through the switch
    ASSERT_EQ(w.Press("language:German"), "");
    EXPECT_EQ(w.menu().CurrentState(), MainMenuState::Settings) << "one window back";
    EXPECT_EQ(localization->CurrentLanguage(), "German");
    // The choice is stored under its English name, not under the name shown to the player.
    EXPECT_EQ(w.engine.settings().GetString("Language"), "German");
    // Shown and hidden windows, the display and the city's labels alike.
    game::SettingsControl& s = Settings(w);
    EXPECT_EQ(s.Title->text, "Einstellungen");
    // The caption is translated and the language is given in its own tongue: "German" is the key,
    // "Deutsch" the text.
    EXPECT_EQ(s.Language->text, "Sprache: Deutsch");
    EXPECT_EQ(s.Music.state->text, "An");
    EXPECT_EQ(w.Text(w.menu().Message->gameObject().GetComponent<engine::LabelWidget>()),
              "Nicht genug Münzen");
    // This window is opened after the switch, so its title must come up in the new language.
    ASSERT_EQ(w.Press("rating"), "");
    auto* rating =
        dynamic_cast<game::SetRatingControl*>(w.menu().GetInformer(MainMenuState::SetRating));
    EXPECT_EQ(rating->Title->text, "Bewerte das Spiel");
    w.menu().Back();
    w.Seconds(1.1);
    const auto* caption = w.engine.scene()
                              .Find(game::hud::kPlayAdsBtn)
                              ->FindChild("Caption")
                              ->GetComponent<engine::LabelWidget>();
    EXPECT_EQ(caption->text, "Beschleunigen!");

    ASSERT_EQ(w.Press("language"), "");
    // Chosen by the key "Hindi", while the label below shows the name in its own script.
    ASSERT_EQ(w.Press("language:Hindi"), "");
    EXPECT_EQ(localization->CurrentLanguage(), "Hindi");
    EXPECT_EQ(s.Language->text, "भाषा: हिन्दी");
}

TEST(SettingsWindows, TheRatingPromptComesFromTheSecondStartUntilThePlayerRates) {
    // MayAsk needs nothing but a store, so the rule is tried without a world: no count gives no, 1
    // gives no, 2 gives yes.
    engine::SettingsStore store;
    EXPECT_FALSE(game::SetRatingControl::MayAsk(&store));
    store.SetInt("countStart", 1);
    EXPECT_FALSE(game::SetRatingControl::MayAsk(&store)) << "never on the first start";
    store.SetInt("countStart", 2);
    EXPECT_TRUE(game::SetRatingControl::MayAsk(&store));

    ServicesWorld w;
    w.Frames(1);
    w.engine.settings().SetInt("countStart", 2);
    // Called directly with the count in place, so the test needs no real second start and no
    // offline income.
    game::SetRatingControl::AskAfterOfflineIncome(&w.engine.settings());
    ASSERT_EQ(w.menu().CurrentState(), MainMenuState::SetRating);
    ASSERT_EQ(w.Press("rate"), "");
    EXPECT_EQ(w.menu().CurrentState(), MainMenuState::Start);
    // The key is stored with this spelling; a changed one would no longer find the answers already
    // saved.
    EXPECT_EQ(w.engine.settings().GetInt("IsSetRaiting"), 1);
    EXPECT_EQ(w.app->lastOpenedUrl(), game::accounts::kStorePage);
    // The start count is still 2, so only the stored rating can hold the prompt back now.
    game::SetRatingControl::AskAfterOfflineIncome(&w.engine.settings());
    EXPECT_EQ(w.menu().CurrentState(), MainMenuState::Start) << "never again once rated";
}

// Writes the three kinds of event into one list as words joined by spaces, so one comparison
// checks names, parameters, values and order. The views are copied into strings because they may
// not outlive the call.
struct RecordingAnalytics : game::IAnalytics {
    std::vector<std::string> lines;
    void LogEvent(std::string_view name) override { lines.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view p, int v) override {
        lines.push_back(std::string(name) + " " + std::string(p) + " " + std::to_string(v));
    }
    void LogEvent(std::string_view name, std::string_view p, std::string_view v) override {
        lines.push_back(std::string(name) + " " + std::string(p) + " " + std::string(v));
    }
};

TEST(SettingsWindows, TheAdQuestionStoresTheAnswerWithItsEvent) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    app::GameStartOptions options;
    // Handed over in the options, so the world starts with the recorder in place; the test keeps
    // its own share to read the lines.
    options.analytics = analytics;
    ServicesWorld w(options);
    w.Frames(1);
    ASSERT_EQ(w.Press("settings"), "");
    ASSERT_EQ(w.Press("adExperience"), "");
    ASSERT_EQ(w.Press("adYes"), "");
    EXPECT_EQ(w.menu().CurrentState(), MainMenuState::Settings);
    // Yes is stored as 1 and No, further down, as 2, so a later answer replaces the earlier one.
    EXPECT_EQ(w.engine.settings().GetInt("AdExperience"), 1);
    ASSERT_EQ(w.Press("adExperience"), "");
    ASSERT_EQ(w.Press("adNo"), "");
    EXPECT_EQ(w.engine.settings().GetInt("AdExperience"), 2);
    // The whole list is compared, so an extra event from opening the windows or pressing their
    // buttons would fail here too.
    EXPECT_EQ(analytics->lines,
              (std::vector<std::string>{"AdExperienceYes location AdExperienceYes",
                                        "AdExperienceNo location AdExperienceNo"}));
}

TEST(SettingsWindows, ReducedMotionPutsThingsWhereTheyEndAndLowPowerTakesTheShadows) {
    app::GameStartOptions options;
    options.is3d = true;
    ServicesWorld w(options);
    w.Frames(1);
    ASSERT_EQ(w.Press("settings"), "");
    // These buttons are toggles: the same two presses further down turn both options off again.
    ASSERT_EQ(w.Press("reducedMotion"), "");
    ASSERT_EQ(w.Press("lowPower"), "");
    EXPECT_FALSE(w.engine.scene().Find("Sun")->GetComponent<engine::Light>()->shadows);
    w.menu().BackToRoot();

    // No burst flies, and a window is simply there.
    w.menu().BoomCoin({});
    // Checked straight after the call and for each sprite, since a single one left visible would
    // mean that the burst had started.
    for (engine::Transform* t : w.menu().Coins)
        EXPECT_FALSE(game::MainMenuController::IsBurstSpriteShown(*t));
    ASSERT_EQ(w.Press("upgrade:bank"), "");
    auto* upgrade =
        dynamic_cast<game::UpgradeFloorControl*>(w.menu().GetInformer(MainMenuState::UpgradeFloor));
    // Full scale with no tween running means that the window was put at its end state and not
    // caught in the middle of opening.
    EXPECT_EQ(upgrade->tweenScale->gameObject().transform().localScale.value().x, 1.0f);
    EXPECT_FALSE(upgrade->tweenScale->isPlaying());
    w.menu().BackToRoot();

    ASSERT_EQ(w.Press("settings"), "");
    ASSERT_EQ(w.Press("reducedMotion"), "");
    ASSERT_EQ(w.Press("lowPower"), "");
    EXPECT_TRUE(w.engine.scene().Find("Sun")->GetComponent<engine::Light>()->shadows);
    w.menu().BackToRoot();
    w.menu().BoomCoin({});
    // One visible sprite is enough to show that bursts run again.
    EXPECT_TRUE(game::MainMenuController::IsBurstSpriteShown(*w.menu().Coins.front()));
}

// The saved game as a text, kept here.
struct MemorySaves : game::ISaveTransfer {
    std::string save = "main|12|coins=1500";
    // Cannot fail, so the error text is left as it was.
    bool Export(std::string& text, std::string&) override {
        text = save;
        return true;
    }
    bool Import(std::string_view text, std::string& error) override {
        // The text must begin with "main|". For "a shopping list" find gives npos, which is not 0
        // either, so one test covers both a missing and a misplaced mark. It comes before the
        // assignment, so a refused text leaves the save alone.
        if (text.find("main|") != 0) {
            error = "not a save";
            return false;
        }
        save = std::string(text);
        return true;
    }
};

TEST(SettingsWindows, WithoutASaveServiceTheTransferSaysItIsNotAvailable) {
    ServicesWorld w;
    w.Frames(1);
    ASSERT_EQ(w.Press("settings"), "");
    // No transfer service is in the options, yet the window still opens and explains itself.
    ASSERT_EQ(w.Press("export"), "");
    auto* transfer =
        dynamic_cast<game::SaveTransferControl*>(w.menu().GetInformer(MainMenuState::SaveTransfer));
    EXPECT_EQ(transfer->Text->text, "Moving saves is not available");
    EXPECT_NE(w.Press("transferClipboard"), "") << "its buttons are off";
}

TEST(SettingsWindows, ExportAndImportGoThroughTheClipboardOrAPlainFileNameOnly) {
    // Letters, digits, a dash, an underscore and a dot inside the name are accepted.
    for (const char* name : {"my-save_1.txt", "A.b"})
        EXPECT_TRUE(game::SaveTransferControl::ValidFileName(name)) << name;
    // Refused are the empty name, a leading dot, both kinds of slash and a control character. The
    // name is joined to the data directory, and a separator in it could lead to another folder.
    for (const char* name : {"", ".hidden", "..", "a/b", "../x", "a\\b", "nul\n"})
        EXPECT_FALSE(game::SaveTransferControl::ValidFileName(name)) << name;

    const auto dir = std::filesystem::temp_directory_path() / "bc-transfer-test";
    // Clears what an earlier run may have left, for a failed ASSERT returns before the clean-up at
    // the end. An old mine.txt would make the check for the written file worthless.
    std::filesystem::remove_all(dir);
    // The test keeps a share so that it can compare the stored save after each step.
    auto saves = std::make_shared<MemorySaves>();
    app::GameStartOptions options;
    options.saveTransfer = saves;
    options.files = std::make_shared<engine::DataDirectory>(dir);
    ServicesWorld w(options);
    w.Frames(1);
    ASSERT_EQ(w.Press("settings"), "");
    ASSERT_EQ(w.Press("export"), "");
    auto* transfer =
        dynamic_cast<game::SaveTransferControl*>(w.menu().GetInformer(MainMenuState::SaveTransfer));
    ASSERT_EQ(w.Press("transferClipboard"), "");
    EXPECT_EQ(w.engine.clipboard().GetText(), saves->save);
    EXPECT_EQ(transfer->Text->text, "Save copied");

    // Typed: what a plain name cannot hold never goes in.
    ASSERT_EQ(w.Press("fileName"), "");
    // Typing drops only the two slashes, which turns "../mine/save.txt" into "..minesave.txt". The
    // dots stay, so the name still starts with one and is refused as a whole when the button is
    // pressed.
    w.engine.input().AddText("../mine/save.txt");
    w.Frames(1);
    EXPECT_EQ(transfer->FileName->text, "..minesave.txt");
    ASSERT_EQ(w.Press("transferFile"), "");
    EXPECT_EQ(transfer->Text->text, "Invalid file name");
    transfer->FileName->SetText("mine.txt");
    ASSERT_EQ(w.Press("transferFile"), "");
    EXPECT_EQ(transfer->Text->text, "Save written to mine.txt");
    // Looks at the disk itself, so the message alone is not taken as proof.
    EXPECT_TRUE(std::filesystem::exists(dir / "mine.txt"));

    w.menu().Back();
    // Import uses the same control as export, so transfer is still the right pointer; the same two
    // buttons now read instead of write.
    ASSERT_EQ(w.Press("import"), "");
    // A valid name that was never written, so the refusal is about the file and not about its
    // name.
    transfer->FileName->SetText("other.txt");
    ASSERT_EQ(w.Press("transferFile"), "");
    EXPECT_EQ(transfer->Text->text, "File not found");
    w.engine.clipboard().SetText("main|99|coins=7");
    ASSERT_EQ(w.Press("transferClipboard"), "");
    EXPECT_EQ(transfer->Text->text, "Save loaded");
    EXPECT_EQ(saves->save, "main|99|coins=7");
    w.engine.clipboard().SetText("a shopping list");
    ASSERT_EQ(w.Press("transferClipboard"), "");
    // The window shows its own wording, not the "not a save" that the service gave.
    EXPECT_EQ(transfer->Text->text, "The save could not be read");
    EXPECT_EQ(saves->save, "main|99|coins=7") << "nothing is changed by a bad text";
    // The file was written before the clipboard import replaced the save, so loading it must bring
    // back the first one, with coins=1500. That closes the round trip through the disk.
    transfer->FileName->SetText("mine.txt");
    ASSERT_EQ(w.Press("transferFile"), "");
    EXPECT_EQ(saves->save, "main|12|coins=1500");
    std::filesystem::remove_all(dir);
}

}  // namespace
