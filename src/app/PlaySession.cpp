/*
 * Runs one game on a host: makes the renderer, the engine and the scene, then advances them frame
 * by frame. Start must succeed before Frame is called. Frame first carries out a pending reload or
 * change of presentation, then takes the events, settles the language and runs the game. A
 * language switch passes a gate that holds it back while the host fetches fonts; the gate,
 * SyncLanguage and ReloadFonts share the held and the shown language. End pauses the engine for
 * the last time, and the destructor calls it before letting engine and renderer go.
 */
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
#include "game/ui/MainMenuController.h"
#include "game/ui/PlayerSettings.h"
#include "sdk/FileAnalytics.h"

namespace app {

// Needs the final dataDir, and must run before the options go into a PlaySession, which keeps its
// own copy. With no stored choice is3d stays as it was.
void ApplyStoredPresentation(PlayOptions& options) {
    if (options.presentationGiven || options.dataDir.empty()) return;
    const engine::SettingsStore store(engine::DataDirectory(options.dataDir), game::kProductName);
    if (auto chosen = game::PlayerSettings::Presentation3d(&store)) options.is3d = *chosen;
}

PlaySession::PlaySession(PlayOptions options, PlayHost& host)
    : options_(std::move(options)), host_(host) {}

// End comes first because its pause is what makes the game save, and that needs a live engine. The
// engine goes before the session's hold on the renderer it draws with.
PlaySession::~PlaySession() {
    End();
    engine_.reset();
    renderer_.reset();
}

// Used at the start and again for each change of presentation. The cache directory is set before
// Initialise, so it is known by the time the renderer sets itself up. On failure renderer_ still
// holds the renderer that did not initialise.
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
    // A directory that already exists is no error, so later starts pass here as the first one
    // does.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot use the data directory '" + dataDir + "': " + ec.message();
        return false;
    }

    // This one flag decides four things below: the virtual clock, the fixed seed, saves that are
    // only read, and no sound.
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

    // start_ is a member because RebuildIfAsked builds later scenes from the same options.
    start_.is3d = options_.is3d;
    start_.appSettings = settings_;
    start_.analytics = std::make_shared<sdk::FileAnalytics>(std::filesystem::path(dataDir) /
                                                            sdk::FileAnalytics::kFileName);
    start_.saves = std::move(saves);
    start_.files =
        std::make_shared<engine::DataDirectory>(std::filesystem::path(dataDir) / kExportsFolder);
    FollowNewScene(StartGame(engine, start_));
    // Comes after FollowNewScene, so the gate is already in place: a language whose fonts are
    // still on their way is held, and a later SyncLanguage sets it.
    if (localization_ && !options_.language.empty()) localization_->SetLanguage(options_.language);
    SyncLanguage();
    return true;
}

// Call it after each scene that is built: both services come from that scene's container, and a
// localization without the gate would switch before the fonts are there.
void PlaySession::FollowNewScene(game::GameContext& game) {
    localization_ = game.container().Get<engine::Localization>();
    saveLoad_ = game.container().Get<game::ISaveLoad>();
    if (localization_)
        localization_->SetSwitchGate([this](std::string_view name) { return LetSwitch(name); });
}

// Asks the host first and loads what has arrived second, so on Ready the renderer has already been
// given the new fonts.
PlayHost::Fonts PlaySession::FontsFor(std::string_view name) {
    const PlayHost::Fonts fonts = host_.FontsFor(game::LanguageTag(name));
    if (host_.TakeNewFonts()) ReloadFonts();
    return fonts;
}

void PlaySession::ReloadFonts() {
    if (!renderer_) return;
    std::string error;
    if (!renderer_->ReloadFonts(&error)) {
        engine::Log::Error("burgercity play: the fonts that came do not load: " + error);
        return;
    }
    // The new text stack shapes for the language shown, as the old one did.
    if (!localization_) return;
    shownLanguage_ = localization_->CurrentLanguage();
    renderer_->drawer().SetLanguageTag(std::string(game::LanguageTag(shownLanguage_)));
}

void PlaySession::SayFontsMissing(const std::string& name) const {
    engine::Log::Warning("burgercity play: the fonts of " + name +
                         " could not be fetched; the game stays in " +
                         (localization_ ? localization_->CurrentLanguage() : std::string()));
}

// Runs while the old language is still the current one, hence the use of name throughout. Only one
// switch is held: asking for a second language while the first is coming replaces it.
bool PlaySession::LetSwitch(std::string_view name) {
    switch (FontsFor(name)) {
        case PlayHost::Fonts::Ready:
            held_.clear();
            // This frame draws the new language already: shaped for it.
            if (renderer_) {
                renderer_->drawer().SetLanguageTag(std::string(game::LanguageTag(name)));
                shownLanguage_ = std::string(name);
            }
            return true;
        case PlayHost::Fonts::Coming:
            held_ = std::string(name);
            return false;
        case PlayHost::Fonts::Unavailable:
            break;
    }
    held_.clear();
    SayFontsMissing(std::string(name));
    return false;
}

// True means there is nothing left to wait for, not that the fonts are there: when they cannot be
// fetched the game goes on with a warning.
bool PlaySession::TextsReady() {
    SyncLanguage();
    if (!held_.empty()) return false;
    if (!localization_) return true;
    const std::string language = localization_->CurrentLanguage();
    switch (FontsFor(language)) {
        case PlayHost::Fonts::Ready:
            return true;
        case PlayHost::Fonts::Coming:
            return false;
        case PlayHost::Fonts::Unavailable:
            break;
    }
    engine::Log::Warning("burgercity play: the fonts of " + language +
                         " could not be fetched; its texts may show empty boxes");
    return true;
}

void PlaySession::RebuildIfAsked() {
    if (!settings_ || !engine_ || ended_) return;
    if (settings_->TakeReloadRequest()) {
        FollowNewScene(ReloadGame(*engine_, start_));
        SyncLanguage();
    }
    std::optional<bool> is3d = settings_->TakePresentationRequest();
    // A 3D request waiting for its models is raised again each frame, but a newer request goes
    // first. Asking for 2D meanwhile gives false, which equals the current presentation, so the
    // wait ends at the return below.
    if (!is3d && waiting3d_) is3d = true;
    waiting3d_ = false;
    if (!is3d || *is3d == options_.is3d) return;
    if (*is3d) switch (host_.ModelsFor3d()) {
            case PlayHost::Files::Ready:
                break;
            case PlayHost::Files::Coming:
                waiting3d_ = true;  // the 2D game plays on meanwhile
                return;
            case PlayHost::Files::Unavailable:
                Stay2d();
                return;
        }
    // Everything drawn goes with the renderer; the new one is made on a framebuffer fit for it.
    engine_->SetRenderer(nullptr);
    // The engine has just let go of it; dropping the session's hold too lets the old renderer go
    // before PrepareFor3d changes the framebuffer.
    renderer_.reset();
    std::string error;
    if ((*is3d && !host_.PrepareFor3d(error)) || !MakeRenderer(error)) {
        engine::Log::Error("burgercity play: cannot show the game in " +
                           std::string(*is3d ? "3D" : "2D") + ": " + error);
        // With no renderer, Frame returns false right after this call, before anything could be
        // drawn.
        renderer_.reset();
        settings_->Quit();
        return;
    }
    engine_->SetRenderer(renderer_);
    options_.is3d = *is3d;
    FollowNewScene(SwitchPresentation(*engine_, start_, *is3d));
    // Without this a later reload would build the scene in the old presentation.
    start_.is3d = *is3d;
    shownLanguage_.clear();  // the new renderer shapes for the language again
    SyncLanguage();
}

// Also stores 2D as the player's choice, so that the next start does not ask for 3D again.
void PlaySession::Stay2d() {
    engine::Log::Warning(
        "burgercity play: the 3D models could not be fetched; the game stays in 2D");
    if (engine_) game::PlayerSettings::SetPresentation3d(&engine_->settings(), false);
    if (auto* menu = game::MainMenuController::Instance) menu->ShowMessageKey(kModelsMissing);
}

void PlaySession::SyncLanguage() {
    if (host_.TakeNewFonts()) ReloadFonts();
    if (!localization_) return;
    if (!held_.empty()) {
        // A copy, because SetLanguage goes through the gate, which clears held_ while the name is
        // still in use.
        const std::string name = held_;
        switch (FontsFor(name)) {
            case PlayHost::Fonts::Ready:
                localization_->SetLanguage(name);  // the gate lets it through now
                break;
            case PlayHost::Fonts::Coming:
                break;
            case PlayHost::Fonts::Unavailable:
                held_.clear();
                SayFontsMissing(name);
                break;
        }
    }
    // A switch through the gate has already set shownLanguage_. What gets past this line is a
    // change the renderer has not heard of, such as the language a new scene begins with.
    if (localization_->CurrentLanguage() == shownLanguage_) return;
    shownLanguage_ = localization_->CurrentLanguage();
    renderer_->drawer().SetLanguageTag(std::string(game::LanguageTag(shownLanguage_)));
}

bool PlaySession::Frame() {
    RebuildIfAsked();
    if (!renderer_) return false;
    host_.PollEvents();
    SyncLanguage();
    // Read after PollEvents, so a resize in this frame's events already counts for this frame.
    renderer_->SetScreen(host_.screen());
    // Each scripted call moves the clock by 1/30 s however long the drawing takes: 60 frames are
    // two seconds of game time.
    if (options_.frames > 0)
        engine_->AdvanceVirtual(1.0 / kPlayFramesPerSecond, kPlayFramesPerSecond);
    else
        engine_->Frame();
    return !host_.closeRequested() && !(settings_ && settings_->quitRequested());
}

void PlaySession::SetPaused(bool paused) {
    if (engine_ && !ended_) engine_->SetPaused(paused);
}

// Does nothing while paused, as pausing has already made the game save.
void PlaySession::Autosave() {
    if (saveLoad_ && engine_ && !ended_ && !engine_->paused()) saveLoad_->Save();
}

void PlaySession::End() {
    if (ended_ || !engine_) return;
    // Set before the pause, so later calls of SetPaused, Autosave and End do nothing. A game that
    // is already paused is not paused a second time.
    ended_ = true;
    // Closing is going to the background for good: the game saves, then the scene ends.
    if (!engine_->paused()) engine_->SetPaused(true);
}

}  // namespace app
