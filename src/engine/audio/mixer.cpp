#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cstdlib>
#include <dlfcn.h>
#include <limits>
#include <utility>

namespace spades {
namespace {

// ALSA, which OpenAL loads when it finds no sound server, prints a page of errors on a machine without a sound card.
// The library stays loaded, or it would forget the handler.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(Handler)>(setHandler)(Silent::Ignore);
}

} // namespace

struct Mixer::Output {
    using DevicePtr = std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)>;
    using ContextPtr = std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)>;

    // Every voice is made ready for effects, about three kilobytes each of the hundreds a context holds; the game's
    // sounds use none.
    static constexpr ALCint Attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

    DevicePtr Device{alcOpenDevice(nullptr), alcCloseDevice};
    ContextPtr Context{Device ? alcCreateContext(Device.get(), Attributes) : nullptr, alcDestroyContext};
};

void Mixer::QuietenLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

Mixer::Mixer() = default;

bool Mixer::OpenOutput() {
    // An open output holds its buffers and mixing thread, several megabytes, so it waits for the first sound; one
    // that cannot be opened is not tried again.
    if (_Output || std::exchange(_HasTried, true))
        return _Output != nullptr;
    QuietenAlsa();
    _Output = std::make_unique<Output>();
    _IsAwake = _Output->Context && alcSetThreadContext(_Output->Context.get());
    if (!_IsAwake)
        _Output.reset();
    return _Output != nullptr;
}

Mixer::~Mixer() {
    if (!_Output)
        return;
    for (const auto& [voice, source] : _Voices)
        alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : _Buffers)
        alDeleteBuffers(1, &buffer);
    alcSetThreadContext(nullptr);
}

void Mixer::Play(AudioDevice::VoiceID voice, const AudioClipPtr& clip, VoiceSettings settings) {
    if (!OpenOutput())
        return;
    if (!std::exchange(_IsAwake, true))
        alcDeviceResumeSOFT(_Output->Device.get());
    ForgetEndedVoices();

    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return; // With every voice in use, one more would not be heard anyway.
    _Voices[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    Adjust(voice, settings);
    alSourcePlay(source);
}

void Mixer::Adjust(AudioDevice::VoiceID voice, VoiceSettings settings) {
    const auto found = _Voices.find(voice);
    if (found == _Voices.end())
        return;
    alSourcef(found->second, AL_GAIN, settings.Volume);
    alSourcef(found->second, AL_PITCH, settings.Pitch);
    alSourcei(found->second, AL_LOOPING, settings.Loop);
}

void Mixer::Stop(AudioDevice::VoiceID voice) {
    if (const auto entry = _Voices.extract(voice))
        alDeleteSources(1, &entry.mapped());
}

void Mixer::SleepIfSilent() {
    ForgetEndedVoices();
    if (_Voices.empty() && std::exchange(_IsAwake, false))
        alcDevicePauseSOFT(_Output->Device.get());
}

double Mixer::SecondsOfSoundLeft() const {
    double left = 0;
    for (const auto& [voice, source] : _Voices) {
        ALint state = AL_STOPPED, looping = AL_FALSE, buffer = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            continue;
        alGetSourcei(source, AL_LOOPING, &looping);
        if (looping)
            return std::numeric_limits<double>::infinity();
        alGetSourcei(source, AL_BUFFER, &buffer);
        ALint bytes = 0, bits = 16, channels = 1, rate = 0;
        alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &bytes);
        alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
        alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
        alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &rate);
        ALfloat played = 0, pitch = 1;
        alGetSourcef(source, AL_SEC_OFFSET, &played);
        alGetSourcef(source, AL_PITCH, &pitch);
        if (rate <= 0 || bits <= 0 || channels <= 0 || !(pitch > 0))
            continue;
        const double length = double(bytes) * 8 / (double(bits) * channels * rate);
        left = std::max(left, (length - played) / pitch);
    }
    return left;
}

Mixer::Handle Mixer::BufferOf(const AudioClipPtr& clip) {
    ALuint& buffer = _Buffers[clip];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->Samples().data(),
                     static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
        // The buffer holds a copy; each later play of the clip uses the buffer.
        clip->LetGoOfSamples();
    }
    return buffer;
}

void Mixer::ForgetEndedVoices() {
    std::erase_if(_Voices, [](const auto& entry) {
        ALint state = AL_STOPPED;
        alGetSourcei(entry.second, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            alDeleteSources(1, &entry.second);
        return state != AL_PLAYING;
    });
}

} // namespace spades
