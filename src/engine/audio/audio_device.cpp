#include "engine/audio/audio_device.h"

#include "engine/audio/mixer.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace spades {
namespace {

// Long enough to stay awake from one card to the next while the bots play. An awake output mixes silence at the cost
// of sound, so the time is counted from when the last sound ends rather than from when it was asked for.
constexpr std::chrono::milliseconds QuietTimeBeforeSleep(1000);

} // namespace

// Carries requests, in order, to a mixer that only this thread touches.
class AudioDevice::Thread {
public:
    using Request = std::function<void(Mixer&)>;

    void Post(Request request) {
        const std::lock_guard lock(_Mutex);
        _Requests.push_back(std::move(request));
        _Posted.notify_one();
    }

private:
    void Run(const std::stop_token& stop) {
        Mixer mixer;
        while (!stop.stop_requested()) {
            if (const Request request = Take(stop, mixer.IsAwake() ? QuietTimeAfter(mixer) : Forever))
                request(mixer);
            else
                mixer.SleepIfSilent();
        }
    }

    static constexpr auto Forever = std::chrono::milliseconds::max();

    // Until the mixer's voices have ended and a quiet time has passed after them; forever while one loops.
    static std::chrono::milliseconds QuietTimeAfter(const Mixer& mixer) {
        const double left = mixer.SecondsOfSoundLeft();
        if (!(left < 3600))
            return Forever;
        return QuietTimeBeforeSleep + std::chrono::milliseconds(static_cast<long long>(std::ceil(left * 1000)));
    }

    // The next request, or none when told to stop or when the wait is over.
    Request Take(const std::stop_token& stop, std::chrono::milliseconds wait) {
        std::unique_lock lock(_Mutex);
        const auto hasRequest = [this] { return !_Requests.empty(); };
        if (!(wait == Forever ? _Posted.wait(lock, stop, hasRequest) : _Posted.wait_for(lock, stop, wait, hasRequest)))
            return nullptr;
        Request request = std::move(_Requests.front());
        _Requests.pop_front();
        return request;
    }

    std::mutex _Mutex;
    std::condition_variable_any _Posted;
    std::deque<Request> _Requests;
    // Last, so that it starts after and ends before what it uses.
    std::jthread _Thread{[this](const std::stop_token& stop) { Run(stop); }};
};

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

void AudioDevice::Open() {
    if (_Thread)
        return;
    Mixer::QuietenLibraries();
    _Thread = std::make_unique<Thread>();
}

AudioDevice::VoiceID AudioDevice::Play(AudioClipPtr clip, VoiceSettings settings) {
    const VoiceID voice = ++_LastVoice;
    if (_Thread)
        _Thread->Post([=, clip = std::move(clip)](Mixer& mixer) { mixer.Play(voice, clip, settings); });
    return voice;
}

void AudioDevice::Adjust(VoiceID voice, VoiceSettings settings) {
    if (_Thread)
        _Thread->Post([=](Mixer& mixer) { mixer.Adjust(voice, settings); });
}

void AudioDevice::Stop(VoiceID voice) {
    if (_Thread)
        _Thread->Post([=](Mixer& mixer) { mixer.Stop(voice); });
}

} // namespace spades
