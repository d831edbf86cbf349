#include "backend/desktop/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"

namespace backend {

using engine::Log;
using engine::VoiceId;

namespace {

#ifndef __EMSCRIPTEN__
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

// OpenAL Soft, and the ALSA library it loads, print their own diagnostics on standard error:
// on a machine without a sound card ten lines of them come before our one warning that says
// the same. Both stay quiet unless the player asks for them (BURGERCITY_AUDIO_LOG); a log level
// set for OpenAL Soft by hand is left as it is. Done once, before the first device opens, since
// OpenAL Soft reads its level then.
void QuietSoundLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    if (const char* asked = std::getenv("BURGERCITY_AUDIO_LOG");
        asked != nullptr && *asked != '\0' && std::string_view(asked) != "0")
        return;
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
#ifndef __EMSCRIPTEN__
    // ALSA's messages go through one handler per process. The library is loaded here only to
    // set it (when it is installed at all) and stays loaded, so OpenAL's own load of it later
    // finds the same library with the handler in place.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaMessage);
#endif
}

}  // namespace

struct OpenAlAudioDevice::Impl {
    struct Voice {
        bool alive = true;
        bool enabled = true;
        ALuint source = 0;  // 0: OpenAL had no source left; the voice stays silent
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::vector<Voice> voices;  // voice id k lives at index k - 1
    struct Buffer {
        ALuint id;
        std::shared_ptr<const engine::AudioClip> clip;  // keeps the id's clip alive
    };
    std::unordered_map<std::uint64_t, Buffer> buffers;
    bool warnedNoSource = false;
    engine::NullAudioDevice fallback;  // used for everything when no output opened

    bool open() const { return context != nullptr; }

    Voice* Find(VoiceId voice, const char* what) {
        if (voice == 0 || voice > voices.size() || !voices[voice - 1].alive) {
            Log::Warning(std::string("AudioDevice.") + what + ": unknown voice " +
                         std::to_string(voice) + " (create it with CreateVoice)");
            return nullptr;
        }
        return &voices[voice - 1];
    }

    // The clip's buffer, uploaded on first use; 0 if OpenAL refused it.
    ALuint BufferFor(const std::shared_ptr<const engine::AudioClip>& clip) {
        if (auto it = buffers.find(clip->id()); it != buffers.end()) return it->second.id;
        const std::vector<std::int16_t> pcm = clip->ToPcm16();
        alGetError();
        ALuint id = 0;
        alGenBuffers(1, &id);
        if (alGetError() != AL_NO_ERROR) {
            Log::Warning("OpenAL: cannot create a buffer for \"" + clip->name() +
                         "\"; it stays silent");
            return 0;
        }
        alBufferData(id, AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &id);
            Log::Warning("OpenAL: cannot upload \"" + clip->name() + "\"; it stays silent");
            return 0;
        }
        buffers.emplace(clip->id(), Buffer{id, clip});
        // OpenAL holds its own copy now; the float samples would be a second one (the music
        // alone is 1.7 MB of them).
        clip->ReleaseRendered();
        return id;
    }
};

OpenAlAudioDevice::OpenAlAudioDevice(const char* deviceName) : impl_(std::make_unique<Impl>()) {
    QuietSoundLibraries();
    impl_->device = alcOpenDevice(deviceName);
    if (impl_->device != nullptr) {
        impl_->context = alcCreateContext(impl_->device, nullptr);
        if (impl_->context == nullptr || alcMakeContextCurrent(impl_->context) != ALC_TRUE) {
            if (impl_->context != nullptr) alcDestroyContext(impl_->context);
            impl_->context = nullptr;
            alcCloseDevice(impl_->device);
            impl_->device = nullptr;
        }
    }
    if (!impl_->open()) {
        Log::Warning(
            std::string("OpenAL: no audio output") +
            (deviceName != nullptr ? std::string(" \"") + deviceName + "\"" : std::string()) +
            " could be opened; the game runs without sound");
        return;
    }
    const ALCchar* name = alcGetString(impl_->device, ALC_DEVICE_SPECIFIER);
    Log::Info(std::string("OpenAL: playing on \"") + (name != nullptr ? name : "?") + "\"");
}

OpenAlAudioDevice::~OpenAlAudioDevice() {
    if (!impl_->open()) return;
    for (const Impl::Voice& v : impl_->voices) {
        if (v.alive && v.source != 0) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
    }
    for (const auto& [id, buffer] : impl_->buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(impl_->context);
    alcCloseDevice(impl_->device);
}

bool OpenAlAudioDevice::isOpen() const { return impl_->open(); }

VoiceId OpenAlAudioDevice::CreateVoice() {
    if (!impl_->open()) return impl_->fallback.CreateVoice();
    Impl::Voice v;
    alGetError();
    alGenSources(1, &v.source);
    if (alGetError() != AL_NO_ERROR) {
        v.source = 0;
        if (!impl_->warnedNoSource) {
            Log::Warning("OpenAL: out of sources; further voices stay silent");
            impl_->warnedNoSource = true;
        }
    } else {
        // Heard as if at the listener: no distance attenuation, no panning.
        alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(v.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(v.source, AL_ROLLOFF_FACTOR, 0.0f);
    }
    impl_->voices.push_back(v);
    return static_cast<VoiceId>(impl_->voices.size());
}

void OpenAlAudioDevice::DestroyVoice(VoiceId voice) {
    if (!impl_->open()) return impl_->fallback.DestroyVoice(voice);
    Impl::Voice* v = impl_->Find(voice, "DestroyVoice");
    if (v == nullptr) return;
    if (v->source != 0) {
        alSourceStop(v->source);
        alDeleteSources(1, &v->source);
    }
    *v = Impl::Voice{};
    v->alive = false;
}

void OpenAlAudioDevice::Play(VoiceId voice, std::shared_ptr<const engine::AudioClip> clip,
                             bool loop) {
    if (!impl_->open()) return impl_->fallback.Play(voice, std::move(clip), loop);
    Impl::Voice* v = impl_->Find(voice, "Play");
    if (v == nullptr || !v->enabled || v->source == 0) return;
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, 0);
    if (!clip || clip->sampleCount() == 0) return;
    const ALuint buffer = impl_->BufferFor(clip);
    if (buffer == 0) return;
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(v->source);
}

void OpenAlAudioDevice::Stop(VoiceId voice) {
    if (!impl_->open()) return impl_->fallback.Stop(voice);
    Impl::Voice* v = impl_->Find(voice, "Stop");
    if (v != nullptr && v->source != 0) alSourceStop(v->source);
}

void OpenAlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (!impl_->open()) return impl_->fallback.SetVolume(voice, volume);
    Impl::Voice* v = impl_->Find(voice, "SetVolume");
    if (v != nullptr && v->source != 0) alSourcef(v->source, AL_GAIN, ClampVolume(volume));
}

void OpenAlAudioDevice::SetEnabled(VoiceId voice, bool enabled) {
    if (!impl_->open()) return impl_->fallback.SetEnabled(voice, enabled);
    Impl::Voice* v = impl_->Find(voice, "SetEnabled");
    if (v == nullptr) return;
    v->enabled = enabled;
    if (!enabled && v->source != 0) alSourceStop(v->source);
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const {
    if (!impl_->open()) return impl_->fallback.IsPlaying(voice);
    Impl::Voice* v = impl_->Find(voice, "IsPlaying");
    if (v == nullptr || v->source == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlAudioDevice::Pump(double deltaSeconds) {
    // OpenAL mixes on its own thread; only the stand-in needs time to pass.
    if (!impl_->open()) impl_->fallback.Pump(deltaSeconds);
}

}  // namespace backend
