/*
 * Runs the sound manager, the sound button and the places in the game that play cues against a
 * silent device, and reads the device's history of clips, volumes and loop flags. The stored text
 * under "Sound" must be in the settings store, and store and device in the engine, before the
 * scene is built, because music and channels are already on or off when the build returns. Narrow
 * tests use a scene without the city and look into the manager's channels; the others build the
 * whole game and move it with button presses and virtual time. The manager is reached through a
 * static instance, so tests take it only after a build.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/SimGame.h"
#include "app/UiButtons.h"
#include "engine/Engine.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BankBuilding.h"
#include "game/city/CityController.h"
#include "game/core/GameContext.h"
#include "game/economy/PlayerComtext.h"
#include "game/managers/PlayBtn.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/HudTemplate.h"
#include "game/sound/Synth.h"
#include "game/ui/SoundBtn.h"
#include "game/ui/SoundManager.h"

namespace {

using game::SoundManager;
using game::SoundType;

// A game without the city, on a silent device that records what it played.
struct SoundWorld {
    // Null leaves the key out of the store, as on a first run; any other text is stored before the
    // build.
    explicit SoundWorld(const char* stored = nullptr) {
        if (stored) settings->SetString("Sound", stored);
        // These two calls must stay ahead of BuildGameScene: a device or store set later would
        // miss the start of the music and the first look at the setting.
        engine.SetSettingsStore(settings);
        engine.SetAudioDevice(device);
        game::GameSceneOptions options;
        options.withCity = false;
        game::BuildGameScene(engine, options);
        sound = SoundManager::instance;
        button = engine.scene().Find(game::hud::kSoundBtn)->GetComponent<game::SoundBtn>();
    }
    // This body runs before any member is destroyed, so the scene's objects go while the engine,
    // the clock, the store and the device are all still there.
    ~SoundWorld() { engine.scene().Clear(); }

    // Replaces the scene's channels with n fresh ones.
    void UseChannels(int n) {
        sound->chenals.clear();
        // Without this reset the last source used, no longer in the list, would count as a preset
        // channel and take each cue from then on.
        sound->other.reset();
        for (int i = 0; i < n; ++i)
            sound->chenals.push_back(std::make_shared<engine::AudioSource>(*device));
        // The new sources were made after the scene's setup, so the manager's own check has to go
        // over them here.
        sound->ChackSound();
    }
    // Compares pointers, so two sources in the same state stay distinct. The result is the index
    // in the list, or -1 for a source outside it.
    int ChannelOf(const std::shared_ptr<engine::AudioSource>& s) const {
        for (std::size_t i = 0; i < sound->chenals.size(); ++i)
            if (sound->chenals[i] == s) return static_cast<int>(i);
        return -1;
    }
    // The music loop is recorded in the same history as the cues, so it is left out by its clip
    // name; the order of play is kept.
    std::vector<std::string> CuesPlayed() const {
        std::vector<std::string> out;
        for (const auto& r : device->history())
            if (r.clip != "music") out.push_back(r.clip);
        return out;
    }

    // The engine is constructed on the clock, so the clock must be declared before it and is
    // destroyed after it.
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    std::shared_ptr<engine::SettingsStore> settings = std::make_shared<engine::SettingsStore>();
    std::shared_ptr<engine::NullAudioDevice> device = std::make_shared<engine::NullAudioDevice>();
    // The scene owns what these two point to; they are good only until it is cleared.
    SoundManager* sound = nullptr;
    game::SoundBtn* button = nullptr;
};

TEST(SoundManager, WithoutAStoredSettingCuesAndMusicPlayAndTheButtonShowsSoundOn) {
    SoundWorld w;
    ASSERT_NE(w.sound, nullptr);
    // Building the scene must not write the default: sound is on here although nothing is stored.
    EXPECT_FALSE(w.settings->HasKey("Sound"));
    EXPECT_TRUE(w.button->soundState);
    EXPECT_EQ(w.button->sprite->sprite, "SoundBtn");
    EXPECT_TRUE(w.sound->music->isPlaying());
    EXPECT_TRUE(w.sound->music->loop());

    w.sound->Play(SoundType::Click);
    w.sound->Play(SoundType::coin);
    EXPECT_EQ(w.CuesPlayed(), (std::vector<std::string>{"Click", "coin"}));
    EXPECT_FLOAT_EQ(w.device->history().back().volume, 1.0f);
}

TEST(SoundManager, EveryCuePlaysItsOwnSynthesisedClip) {
    SoundWorld w;
    std::set<std::string> names;
    // Goes through the enum by number, so a new type below the count is covered without a change
    // to the loop.
    for (int i = 0; i < game::kSoundTypeCount; ++i) {
        const auto type = static_cast<SoundType>(i);
        w.sound->Play(type);
        ASSERT_FALSE(w.device->history().empty());
        const std::string played = w.device->history().back().clip;
        EXPECT_EQ(played, game::Synth::CueName(static_cast<game::SoundType>(i)));
        // Two types sharing one clip would leave the set smaller than the count of types.
        names.insert(played);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(game::kSoundTypeCount));
    // CueName is compared with the device above, but both could change together; these literals
    // fix the texts and their order in the enum.
    const std::vector<std::string> expected{"PlayManager", "Click",      "BoomEffect", "Fail",
                                            "Upgrade",     "buyManager", "coin"};
    EXPECT_EQ(w.CuesPlayed(), expected);
}

TEST(SoundManager, StoredOffSilencesEverythingAndTakesNoChannel) {
    for (const char* stored : {"off", "On", ""}) {  // only the exact text "on" is on
        // Each text needs a world of its own, since the setting is applied while the scene is
        // built.
        SoundWorld w(stored);
        EXPECT_FALSE(w.sound->music->isPlaying()) << stored;
        EXPECT_FALSE(w.sound->music->enabled());
        for (auto& c : w.sound->chenals) EXPECT_FALSE(c->enabled());
        EXPECT_EQ(w.button->sprite->sprite, "SoundOffBtnClick");

        // The last channel is kept to show that a silent cue does not use up a turn, which the
        // empty history alone would not tell.
        const auto before = w.sound->other;
        w.sound->Play(SoundType::Click);
        w.sound->Play3D(SoundType::coin, 300.0f, &w.sound->gameObject());
        // The history is empty only if the music loop never started either, as it would be
        // recorded here too.
        EXPECT_TRUE(w.device->history().empty()) << stored;
        EXPECT_EQ(w.sound->other, before);
    }
}

// The manager keeps the last channel in other and takes the one after it, going back to the first
// at the end: five cues on three channels use 0, 1, 2, 0, 1.
TEST(SoundManager, TakesTheChannelsInTurn) {
    SoundWorld w;
    w.UseChannels(3);
    std::vector<int> used;
    for (int i = 0; i < 5; ++i) {
        w.sound->Play(i % 2 ? SoundType::coin : SoundType::Click);
        // Play leaves the channel it chose in other, so it can be read back after each cue.
        used.push_back(w.ChannelOf(w.sound->other));
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0, 1}));
    // The cues play on distinct voices: the first is still heard when the second starts.
    EXPECT_TRUE(w.sound->chenals[0]->isPlaying());
    EXPECT_TRUE(w.sound->chenals[2]->isPlaying());

    // A cue without a clip still takes its channel, and plays nothing.
    w.sound->AudioClipType.clear();
    const auto heard = w.device->history().size();
    w.sound->Play(SoundType::Fail);
    // The fifth cue took channel 1, so this one moves on to 2 even though there is no clip to
    // play.
    EXPECT_EQ(w.ChannelOf(w.sound->other), 2);
    EXPECT_EQ(w.device->history().size(), heard);

    // A preset channel outside the list is used again and again.
    auto outside = std::make_shared<engine::AudioSource>(*w.device);
    w.sound->other = outside;
    EXPECT_EQ(w.sound->GetChenal(), outside);
    EXPECT_EQ(w.sound->GetChenal(), outside);
}

TEST(SoundManager, PositionedCuesFallOffBeyondTheirDistance) {
    SoundWorld w;
    // The expected volume is the cue's distance, 300, divided by the real distance and held at 1:
    // 600 gives 0.5, 1200 gives 0.25, and 150, 300 and 0 all give 1. The offsets of 0.6 and 0.8
    // make a vector of exactly the wanted length: 600 becomes 360 and 480.
    struct Case {
        float distance;
        float volume;
    };
    auto* target = w.engine.scene().CreateGameObject("Bank");
    // A near case follows the far one on purpose of order: 150 after 600 must be back at 1, so a
    // volume left over from the earlier cue would show.
    for (Case c :
         {Case{600, 0.5f}, Case{150, 1.0f}, Case{0, 1.0f}, Case{300, 1.0f}, Case{1200, 0.25f}}) {
        // Diagonal, so the whole straight-line distance counts.
        target->transform().SetPosition(w.sound->AudioListener->transform().position() +
                                        engine::Vec3{c.distance * 0.6f, c.distance * 0.8f, 0});
        w.sound->Play3D(SoundType::coin, 300.0f, target);
        ASSERT_FALSE(w.device->history().empty());
        EXPECT_NEAR(w.device->history().back().volume, c.volume, 1e-6f) << c.distance;
        EXPECT_EQ(w.device->history().back().clip, "coin");
    }
    // A plain cue after a quiet one is at full volume again.
    w.sound->Play(SoundType::coin);
    EXPECT_FLOAT_EQ(w.device->history().back().volume, 1.0f);
}

TEST(SoundBtn, PressingTurnsSoundOffAndPressingAgainRestoresEverything) {
    SoundWorld w;
    w.sound->Play(SoundType::Click);  // something is heard on channel 0
    // Taken from the button at the start, so the second press is held to the same picture,
    // whatever its name.
    const std::string spriteBefore = w.button->sprite->sprite;

    w.button->OnClick();
    EXPECT_EQ(w.settings->GetString("Sound"), "off");
    EXPECT_FALSE(w.button->soundState);
    EXPECT_EQ(w.button->sprite->sprite, "SoundOffBtnClick");
    EXPECT_FALSE(w.sound->music->isPlaying());
    for (auto& c : w.sound->chenals) {
        EXPECT_FALSE(c->enabled());
        // Turning off must also cut a cue that is already sounding, here the click on channel 0.
        EXPECT_FALSE(c->isPlaying());
    }
    // The history is not emptied by the button, so silence shows as a count that does not grow.
    const auto heard = w.device->history().size();
    w.sound->Play(SoundType::Click);
    EXPECT_EQ(w.device->history().size(), heard);

    w.button->OnClick();
    EXPECT_EQ(w.settings->GetString("Sound"), "on");
    EXPECT_TRUE(w.button->soundState);
    EXPECT_EQ(w.button->sprite->sprite, spriteBefore);
    EXPECT_TRUE(w.sound->music->isPlaying());  // the loop starts again
    for (auto& c : w.sound->chenals) EXPECT_TRUE(c->enabled());
    w.sound->Play(SoundType::Click);
    EXPECT_EQ(w.device->history().back().clip, "Click");
}

TEST(SoundManager, TheBanksCoinReachesTheRealPlayerInTheFullGame) {
    engine::VirtualClock clock;
    engine::Engine engine{clock};
    auto device = std::make_shared<engine::NullAudioDevice>();
    engine.SetAudioDevice(device);
    game::BuildGameScene(engine, {});
    // Each round taps the buildings and lets one second pass; the loop ends at the first coin, and
    // 120 rounds are its limit.
    bool coin = false;
    for (int i = 0; i < 120 && !coin; ++i) {
        // The player keeps the whole chain working by tapping every building.
        for (const auto& o : engine.scene().objects())
            if (auto* btn = o->GetComponent<game::PlayBtn>(); btn && o->activeInHierarchy())
                btn->OnClick();
        engine.AdvanceVirtual(1.0, 30.0);
        // Reads the whole history again each round, which is harmless because the flag only goes
        // from false to true.
        for (const auto& r : device->history()) coin = coin || r.clip == "coin";
    }
    EXPECT_TRUE(coin) << "no coin cue after two minutes of play";
    engine.scene().Clear();
}

// Each cue from the place that plays it, in the whole game as a player's taps reach it, with
// sound on and with sound off (then nothing at all is heard).
TEST(SoundManager, EachCuePlaysFromItsPlaceAndOnlyWhileSoundIsOn) {
    struct Case {
        const char* place;
        const char* cue;
        std::function<void(engine::Engine&)> prepare;  // what comes before, not listened to
        std::function<void(engine::Engine&)> act;
    };
    // Press returns an error text, and an empty one means the press worked. A failed ASSERT leaves
    // only this lambda, so the failure is recorded and the case runs on.
    auto press = [](const char* name) {
        return [name](engine::Engine& e) { ASSERT_EQ(app::UiButtons::Press(e, name), "") << name; };
    };
    // The wallet is looked up when the step runs, since the table is made before any game exists.
    auto coins = [](double n) {
        return [n](engine::Engine&) { game::PlayerComtext::instance->SetCoins(n); };
    };
    // Holds copies of both steps, as the arguments are gone when this returns, and lets one frame
    // pass so the second step meets the result of the first.
    auto then = [](std::function<void(engine::Engine&)> a, std::function<void(engine::Engine&)> b) {
        return [a, b](engine::Engine& e) {
            a(e);
            e.AdvanceVirtual(1.0 / 30);
            b(e);
        };
    };
    // Sounds made on the way belong in prepare. Opening the upgrade window plays "Click", so the
    // upgrade row opens it there and expects "Upgrade" alone from the act.
    const Case cases[] = {
        {"the chip case opens", "Click", coins(100), press("case")},
        {"the upgrade window opens", "Click", coins(100), press("upgrade:floor:1")},
        {"an upgrade", "Upgrade", press("upgrade:floor:1"), press("upgradeBtn")},
        {"an upgrade without the coins", "Fail", then(coins(0), press("upgrade:floor:1")),
         press("upgradeBtn")},
        {"a new restaurant without the coins", "Fail",
         then(coins(0), [](engine::Engine&) { ASSERT_EQ(app::SimGame::MoveCamera(1600), ""); }),
         press("unlock")},
        {"a day of income bought in the shop", "BoomEffect",
         then([](engine::Engine&) { game::PlayerComtext::instance->SetDollar(500); },
              press("shop")),
         press("buyCoins:1")},
        {"coins credited at the bank", "coin", coins(100),
         [](engine::Engine&) { game::CityController::instance->Bank->AddCoins(10); }},
    };
    // Each row gets a fresh game for each setting. With sound off the presses must still succeed,
    // so the silence cannot come from a button that was not reached.
    for (const char* stored : {"on", "off"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.place) + ", sound " + stored);
            engine::VirtualClock clock;
            engine::Engine engine{clock};
            auto settings = std::make_shared<engine::SettingsStore>();
            settings->SetString("Sound", stored);
            auto device = std::make_shared<engine::NullAudioDevice>();
            engine.SetSettingsStore(settings);
            engine.SetAudioDevice(device);
            game::BuildGameScene(engine, {});
            engine.AdvanceVirtual(1.0);
            // The music loop plays from the start, while sound is on.
            EXPECT_EQ(SoundManager::instance->music->isPlaying(), std::string(stored) == "on");
            c.prepare(engine);
            engine.AdvanceVirtual(1.0 / 30);
            // The history still holds the music and the sounds of the preparation, so only entries
            // from this index on belong to the act.
            const std::size_t before = device->history().size();
            // No time passes between the act and the reading, so the cue has to start within the
            // act itself.
            c.act(engine);
            std::vector<std::string> cues;
            for (std::size_t i = before; i < device->history().size(); ++i)
                if (!device->history()[i].loop) cues.push_back(device->history()[i].clip);
            // The whole list is compared, so a cue played twice fails just as a missing one does.
            if (std::string(stored) == "on")
                EXPECT_EQ(cues, std::vector<std::string>{c.cue});
            else
                EXPECT_TRUE(cues.empty());
            engine.scene().Clear();
        }
    }
}

}  // namespace

// The player hears the city from where the camera looks (in the city's plane in 2D), and the
// listener follows when the camera pans.
TEST(SoundManager, TheListenerRidesWithTheMainCamera) {
    for (bool is3d : {false, true}) {
        SCOPED_TRACE(is3d ? "3D" : "2D");
        engine::VirtualClock clock;
        engine::Engine engine{clock};
        game::GameSceneOptions options;
        options.is3d = is3d;
        game::BuildGameScene(engine, options);
        engine::Camera* camera = engine::Camera::FindMain(engine.scene());
        ASSERT_NE(camera, nullptr);
        engine::GameObject* listener = SoundManager::instance->AudioListener;
        ASSERT_NE(listener, nullptr);
        // Worked out anew at each call, so the second comparison uses the camera's place after the
        // pan; in 2D the depth is put at 0, the city's plane.
        auto expected = [&] {
            engine::Vec3 at = camera->transform().position();
            if (!is3d) at.z = 0.0f;
            return at;
        };
        EXPECT_EQ(listener->transform().position(), expected());
        auto& local = camera->transform().localPosition;
        // The clock is not advanced after this move, so the listener must follow at once and not
        // on a later frame.
        local.SetX(local.value().x + 1000.0f);
        EXPECT_EQ(listener->transform().position(), expected());
        engine.scene().Clear();
    }
}
