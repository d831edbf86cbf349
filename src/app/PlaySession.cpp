#include "app/PlaySession.h"

#include <cstdlib>
#include <filesystem>

#include "app/GameStart.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "game/art/Art.h"
#include "game/core/GameContext.h"
#include "game/core/Product.h"
#include "game/data/Languages.h"
#include "game/economy/SaveFile.h"
#include "game/economy/SaveStore.h"
#include "sdk/FileAnalytics.h"

namespace app {

PlaySession::PlaySession(PlayOptions options, PlayHost& host)
    : options_(std::move(options)), host_(host) {}

PlaySession::~PlaySession() {
    End();
    engine_.reset();
    renderer_.reset();
}

bool PlaySession::Start(std::string& error) {
    renderer_ = std::make_shared<renderer::SceneRenderer>();
    if (const std::string cache = host_.programCacheDir(); !cache.empty())
        renderer_->device().programs().SetDirectory(cache);
    if (!renderer_->Initialise(
            {&game::art::Entries(), &host_.fonts(), "sans-serif", game::LanguageTags()}, &error))
        return false;

    const std::string& dataDir = options_.dataDir;
    if (dataDir.empty()) {
        error = "there is no data directory";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot use the data directory '" + dataDir + "': " + ec.message();
        return false;
    }

    const bool scripted = options_.frames > 0;
    engine_ = std::make_unique<engine::Engine>(scripted ? static_cast<engine::Clock&>(virtualClock_)
                                                        : realClock_);
    engine::Engine& engine = *engine_;
    engine.SetSettingsStore(std::make_shared<engine::SettingsStore>(engine::DataDirectory(dataDir),
                                                                    game::kProductName));
    // A scripted run (pictures, tests) reads the player's save but never writes it: its clock
    // is a virtual one, so its save time would be wrong.
    auto saves = std::make_shared<game::SaveStore>(engine::DataDirectory(dataDir),
                                                   game::SaveLimits::Game(), scripted);
    engine.SetRenderer(renderer_);
    engine.SetInputSource(host_.CreateInput());
    if (scripted)
        engine.random().Seed(kScreenshotSeed);
    else if (auto audio = host_.CreateAudio())
        engine.SetAudioDevice(std::move(audio));
    settings_ = host_.settings();

    GameStartOptions start;
    start.is3d = options_.is3d;
    start.appSettings = settings_;
    start.analytics = std::make_shared<sdk::FileAnalytics>(std::filesystem::path(dataDir) /
                                                           sdk::FileAnalytics::kFileName);
    start.saves = std::move(saves);
    game::GameContext& game = StartGame(engine, start);
    localization_ = game.container().Get<engine::Localization>();
    saveLoad_ = game.container().Get<game::ISaveLoad>();
    if (localization_ && !options_.language.empty()) localization_->SetLanguage(options_.language);
    SyncLanguage();
    return true;
}

void PlaySession::SyncLanguage() {
    if (!localization_ || localization_->CurrentLanguage() == shownLanguage_) return;
    shownLanguage_ = localization_->CurrentLanguage();
    renderer_->drawer().SetLanguageTag(std::string(game::LanguageTag(shownLanguage_)));
}

bool PlaySession::Frame() {
    host_.PollEvents();
    SyncLanguage();
    renderer_->SetScreen(host_.screen());
    if (options_.frames > 0)
        engine_->AdvanceVirtual(1.0 / kPlayFramesPerSecond, kPlayFramesPerSecond);
    else
        engine_->Frame();
    return !host_.closeRequested() && !(settings_ && settings_->quitRequested());
}

void PlaySession::SetPaused(bool paused) {
    if (engine_ && !ended_) engine_->SetPaused(paused);
}

void PlaySession::Autosave() {
    if (saveLoad_ && engine_ && !ended_ && !engine_->paused()) saveLoad_->Save();
}

void PlaySession::End() {
    if (ended_ || !engine_) return;
    ended_ = true;
    // Closing is going to the background for good: the game saves, then the scene ends.
    if (!engine_->paused()) engine_->SetPaused(true);
}

}  // namespace app
