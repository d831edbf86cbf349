#pragma once
// What a platform gives a play session: its events, the screen the renderer draws into, the
// input, sound, clipboard, application settings and fonts, and where compiled programs may be
// kept. The
// desktop's is DesktopPlay (a GLFW window); a browser's would be its page.
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/ApplicationSettings.h"
#include "engine/app/Clipboard.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenInfo.h"
#include "renderer/text/FontFinder.h"

namespace app {

class PlayHost {
  public:
    virtual ~PlayHost() = default;
    // The platform's events of this frame, before the game's frame (input, resizes, closing).
    virtual void PollEvents() = 0;
    // The framebuffer the renderer draws into now.
    virtual engine::ScreenInfo screen() const = 0;
    // The player closed the window (or left the page).
    virtual bool closeRequested() const = 0;
    // Asked once, at the start. Sound only for live runs; none plays nothing.
    virtual std::shared_ptr<engine::InputSource> CreateInput() = 0;
    virtual std::shared_ptr<engine::AudioDevice> CreateAudio() = 0;
    virtual std::shared_ptr<engine::Clipboard> CreateClipboard() = 0;
    virtual std::shared_ptr<engine::ApplicationSettings> settings() = 0;
    // The renderer asks it for fallbacks while it draws: it lives as long as the session.
    virtual renderer::FontFinder& fonts() = 0;
    // Where the linked GL programs are kept between runs; empty: nowhere.
    virtual std::string programCacheDir() const = 0;
    // The 3D presentation draws with a depth buffer: the host makes sure its framebuffer has one
    // before the 3D renderer is made (the desktop opens its window again with one). Nothing may
    // be drawn meanwhile. False, with why, when it cannot.
    virtual bool PrepareFor3d(std::string& /*error*/) { return true; }

    // Whether files the game reads are at hand. A host that fetches them on demand starts
    // fetching them when they are not (Coming); Unavailable when they could not be fetched
    // (the next ask tries again).
    enum class Files { Ready, Coming, Unavailable };
    using Fonts = Files;
    // The fonts the texts of the language with this tag need.
    virtual Fonts FontsFor(std::string_view /*languageTag*/) { return Fonts::Ready; }
    // The 3D view's models (asked before the 3D view is built; without them it draws boxes).
    virtual Files ModelsFor3d() { return Files::Ready; }
    // Whether fonts came since the last call (fonts() names them by now): the session loads
    // its fonts again.
    virtual bool TakeNewFonts() { return false; }
};

}  // namespace app
