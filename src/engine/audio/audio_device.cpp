#include "engine/audio/audio_device.h"

#include "engine/audio/mixer.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace spades {
namespace {

// Long enough to stay awake from one card to the next while the bots play.
constexpr std::chrono::seconds QuietTimeBeforeSleep(3);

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
            if (const Request request = Take(stop, mixer.IsAwake()))
                request(mixer);
            else
                mixer.SleepIfSilent();
        }
    }

    // The next request, or none when told to stop or when an awake mixer has had a quiet time.
    Request Take(const std::stop_token& stop, bool isAwake) {
        std::unique_lock lock(_Mutex);
        const auto hasRequest = [this] { return !_Requests.empty(); };
        if (!(isAwake ? _Posted.wait_for(lock, stop, QuietTimeBeforeSleep, hasRequest)
                      : _Posted.wait(lock, stop, hasRequest)))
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
