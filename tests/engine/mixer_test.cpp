#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

namespace spades {
namespace {

// That many samples of silence, in one channel at 8 kHz: a tenth of a second by default.
AudioClipPtr Silence(std::uint32_t samples = 800) {
    const auto word = [](std::string& bytes, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>(value >> (8 * i) & 0xff);
    };
    std::string bytes = "RIFF";
    word(bytes, 36 + 2 * samples, 4);
    bytes += "WAVEfmt ";
    word(bytes, 16, 4);
    word(bytes, 1, 2);
    word(bytes, 1, 2);
    word(bytes, 8000, 4);
    word(bytes, 16000, 4);
    word(bytes, 2, 2);
    word(bytes, 16, 2);
    bytes += "data";
    word(bytes, 2 * samples, 4);
    bytes.append(2 * samples, '\0');
    return AudioClip::FromWav(bytes);
}

// The output holds megabytes while it is open, and a player who has turned sound off never hears one.
TEST(Mixer, OpensTheOutputForTheFirstSoundOnly) {
    // OpenAL's own stand-in for loudspeakers, as on a machine without a sound card.
    setenv("ALSOFT_DRIVERS", "null", 1);
    const AudioClipPtr clip = Silence();
    ASSERT_TRUE(clip);
    Mixer mixer;
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsAwake());
    mixer.Play(1, clip, {});
    EXPECT_TRUE(mixer.IsAwake());
}

// The device sleeps a quiet time after its sounds have ended, so it must know when they end: a voice at twice the pitch
// ends in half the time, and a looping one never does.
TEST(Mixer, KnowsWhenItsVoicesEnd) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    const AudioClipPtr twoSeconds = Silence(16'000);
    ASSERT_TRUE(twoSeconds);
    Mixer mixer;
    EXPECT_EQ(mixer.SecondsOfSoundLeft(), 0);
    mixer.Play(1, twoSeconds, {.Pitch = 2});
    const double halved = mixer.SecondsOfSoundLeft();
    EXPECT_GT(halved, 0);
    EXPECT_LE(halved, 1);
    mixer.Play(2, twoSeconds, {});
    const double whole = mixer.SecondsOfSoundLeft();
    EXPECT_GT(whole, 1);
    EXPECT_LE(whole, 2);
    mixer.Play(3, twoSeconds, {.Loop = true});
    EXPECT_EQ(mixer.SecondsOfSoundLeft(), std::numeric_limits<double>::infinity());
    for (const AudioDevice::VoiceID voice : {1, 2, 3})
        mixer.Stop(voice);
    EXPECT_EQ(mixer.SecondsOfSoundLeft(), 0);
}

// The clips' samples stayed in memory beside the output's own copy of them, doubling what each sound heard took.
TEST(Mixer, KeepsOneCopyOfASoundOnceItIsHeard) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    // Long enough to be still playing when looked at, where a voice with nothing to play ends at once.
    const AudioClipPtr clip = Silence(8000 * 60);
    ASSERT_TRUE(clip);
    Mixer mixer;
    mixer.Play(1, clip, {});
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_FLOAT_EQ(clip->Length(), 60);
    mixer.Stop(1);
    mixer.SleepIfSilent();
    ASSERT_FALSE(mixer.IsAwake());
    // Played again, from the output's copy.
    mixer.Play(2, clip, {});
    mixer.SleepIfSilent();
    EXPECT_TRUE(mixer.IsAwake());
}

} // namespace
} // namespace spades
