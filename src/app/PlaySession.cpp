#include "app/PlaySession.h"

#include <cstdlib>
#include <filesystem>

#include "app/GameStart.h"
#include "app/PresentationSwitch.h"
#include "engine/log/Log.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SettingsStore.h"
#include "game/art/Art.h"
#include "game/core/GameContext.h"
#include "game/core/Product.h"
#include "game/data/Languages.h"
#include "game/economy/SaveFile.h"
#include "game/economy/SaveStore.h"
#include "game/ui/PlayerSettings.h"
#include "sdk/FileAnalytics.h"

namespace app {

void ApplyStoredPresentation(PlayOptions& options) {
    if (options.presentationGiven || options.dataDir.empty()) return;
    const engine::SettingsStore store(engine::DataDirectory(options.dataDir), game::kProductName);
    if (auto chosen = game::PlayerSettings::Presentation3d(&store)) options.is3d = *chosen;
}

PlaySession::PlaySession(PlayOptions options, PlayHost& host)
    : options_(std::move(options)), host_(host) {}

PlaySession::~PlaySession() {
    End();
    engine_.reset();
    renderer_.reset();
}

bool PlaySession::MakeRenderer(std::string& error) {
    renderer_ = std::make_shared<renderer::SceneRenderer>();
    if (const std::string cache = host_.programCacheDir(); !cache.empty())
        renderer_->device().programs().SetDirectory(cache);
    return renderer_->Initialise(
        {&game::art::Entries(), &host_.fonts(), "sans-serif", game::LanguageTags()}, &error);
}

bool PlaySession::Start(std::string& error) {
    if (!MakeRenderer(error)) return false;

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
    engine.SetClipboard(host_.CreateClipboard());
    if (scripted)
        engine.random().Seed(kScreenshotSeed);
    else if (auto audio = host_.CreateAudio())
        engine.SetAudioDevice(std::move(audio));
    settings_ = host_.settings();

    start_.is3d = options_.is3d;
    start_.appSettings = settings_;
    start_.analytics = std::make_shared<sdk::FileAnalytics>(std::filesystem::path(dataDir) /
                                                            sdk::FileAnalytics::kFileName);
    start_.saves = std::move(saves);
    start_.files =
        std::make_shared<engine::DataDirectory>(std::filesystem::path(dataDir) / kExportsFolder);
    FollowNewScene(StartGame(engine, start_));
    if (localization_ && !options_.language.empty()) localization_->SetLanguage(options_.language);
    SyncLanguage();
    return true;
}

void PlaySession::FollowNewScene(game::GameContext& game) {
    localization_ = game.container().Get<engine::Localization>();
    saveLoad_ = game.container().Get<game::ISaveLoad>();
}

void PlaySession::RebuildIfAsked() {
    if (!settings_ || !engine_ || ended_) return;
    if (settings_->TakeReloadRequest()) {
        FollowNewScene(ReloadGame(*engine_, start_));
        SyncLanguage();
    }
    const std::optional<bool> is3d = settings_->TakePresentationRequest();
    if (!is3d || *is3d == options_.is3d) return;
    // Everything drawn goes with the renderer; the new one is made on a framebuffer fit for it.
    engine_->SetRenderer(nullptr);
    renderer_.reset();
    std::string error;
    if ((*is3d && !host_.PrepareFor3d(error)) || !MakeRenderer(error)) {
        engine::Log::Error("burgercity play: cannot show the game in " +
                           std::string(*is3d ? "3D" : "2D") + ": " + error);
        renderer_.reset();
        settings_->Quit();
        return;
    }
    engine_->SetRenderer(renderer_);
    options_.is3d = *is3d;
    FollowNewScene(SwitchPresentation(*engine_, start_, *is3d));
    start_.is3d = *is3d;
    shownLanguage_.clear();  // the new renderer shapes for the language again
    SyncLanguage();
}

void PlaySession::SyncLanguage() {
    if (!localization_ || localization_->CurrentLanguage() == shownLanguage_) return;
    shownLanguage_ = localization_->CurrentLanguage();
    renderer_->drawer().SetLanguageTag(std::string(game::LanguageTag(shownLanguage_)));
}

bool PlaySession::Frame() {
    RebuildIfAsked();
    if (!renderer_) return false;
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
