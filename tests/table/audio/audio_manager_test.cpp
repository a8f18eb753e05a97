/*
 * Plays effects and music through a real audio manager in a headless world, and checks volumes,
 * pitches and the ids that it reports as played. Time passes only through Step and Advance, so
 * fades and delays are checked at chosen moments.
 */
#include "engine/scene.h"
#include "foundation/assets/asset_bundle_manager.h"
#include "support/records_test.h"
#include "table/audio/audio_manager.h"

namespace spades {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public RecordsTest {
protected:
    static constexpr const char* Music = Sfx::VictoryScreen;

    // The shipped effects, and tracks made of two of them.
    static AudioCatalog Catalog() {
        auto catalog = LoadData<AudioCatalog>("sounds", "AudioManager");
        catalog.Musics.Add(Music, {{Music, 0.8f}, true, 1, 0.5f});
        catalog.Pitches.Add("Combo", {{Sfx::Star1, 1}});
        // One entry names a clip that does not exist, the other an asset that is the catalog
        // itself, so neither has anything to play.
        catalog.Sfxs.Add("Lost", {{"NoSuchClip", 1}});
        catalog.Sfxs.Add("NotASound", {{"AudioManager", 1}});
        return catalog;
    }

    AudioManagerTest() {
        _Audio.Init();
        _Audio.OnEffectPlayed.Connect(_Audio, [this](std::string_view id) { _Played.emplace_back(id); });
    }

    float MusicVolume() const { return _Audio.SourceOf(Music)->Volume(); }

    // The node needs a world, which the base class has made by the time this member is
    // initialized. The test's constructor then calls Init before any sound is asked for.
    AudioManager& _Audio = Node::Create("Audio").Add<AudioManager>(Catalog());
    std::vector<std::string> _Played;
};

TEST_F(AudioManagerTest, EveryShippedEffectHasALengthWithoutASoundDevice) {
    const auto shipped = LoadData<AudioCatalog>("sounds", "AudioManager");
    EXPECT_GE(shipped.Sfxs.Count(), 57);
    for (const auto& [id, setting] : shipped.Sfxs)
        EXPECT_GT(PlaySound(id), 0.02f) << id;
}

TEST_F(AudioManagerTest, RepeatsMissingClipsAndSwitchedOffSoundsAreSilent) {
    PlaySound(Sfx::Hint1);
    Scene().OnSound.Raise(Sfx::Hint2);
    Step();
    // Hint1 sounded one frame ago and is still refused; after one more step it plays again, hence
    // its second place in the list below.
    for (const char* id : {Sfx::Hint1, "", "Unknown", "Lost", "NotASound"})
        EXPECT_EQ(PlaySound(id), 0) << id;
    Step();
    PlaySound(Sfx::Hint1);
    Tamsel::SoundsEnabled().Set(false);
    EXPECT_EQ(PlaySound(Sfx::Hint3), 0);
    EXPECT_THAT(_Played, ElementsAre("Hint1", "Hint2", "Hint1"));
}

TEST_F(AudioManagerTest, ARandomEffectDiffersFromTheLastWheneverItCan) {
    const std::string_view two[] = {Sfx::Star1, Sfx::Star2};
    const std::string_view same[] = {Sfx::Star1, Sfx::Star1};
    // With two equal ids a repeat cannot be avoided. After that the last effect is Star1, so the
    // choice between two has to alternate, starting with Star2, and the random order is fully
    // known.
    for (const auto& ids : {same, same, two, two, two, two}) {
        PlaySound({ids, 2});
        Advance(0.1);
    }
    EXPECT_THAT(_Played, ElementsAre("Star1", "Star1", "Star2", "Star1", "Star2", "Star1"));

    _Played.clear();
    _Audio.PlayRandomClipWithDelay(0.5f, Sfx::AnyCardsCollect);
    Advance(0.4);
    EXPECT_THAT(_Played, testing::IsEmpty());
    Advance(0.2);
    EXPECT_THAT(_Played, ElementsAre(testing::StartsWith("CardsCollect")));
}

TEST_F(AudioManagerTest, MusicFadesLoopsAndStaysSilentThroughAnAdvert) {
    _Audio.PlayAudioTrack(Music, true, 0.5f);
    Advance(1);
    EXPECT_THAT(MusicVolume(), testing::AllOf(testing::Gt(0), testing::Lt(0.8f)));
    _Audio.PauseTracks();
    // Pausing twice and resuming once checks that pauses are not counted.
    _Audio.PauseTracks();
    Advance(20);
    EXPECT_EQ(MusicVolume(), 0);
    _Audio.ResumeTracks();
    EXPECT_EQ(MusicVolume(), 0.8f);

    _Audio.StopAudioTrack(Music, true);
    Advance(1.9);
    // Resuming while the track fades out must not turn it up again. It still counts as playing at
    // 1.9 seconds and has ended by 2.1.
    _Audio.ResumeTracks();
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_TRUE(_Audio.IsTrackPlaying(Music));
    Advance(0.2);
    EXPECT_FALSE(_Audio.IsTrackPlaying(Music));
}

TEST_F(AudioManagerTest, APitchClipRisesUntilItHasRested) {
    const AudioSource& source = *_Audio.SourceOf("Combo");
    // Each pair is the rest before the clip and the pitch expected. A rest of 7 seconds still
    // raises the pitch by 0.1, while 9 seconds bring it back to 1.
    for (const auto& [rest, pitch] : {std::pair{0, 1.0f}, {1, 1.1f}, {7, 1.2f}, {9, 1.0f}}) {
        Advance(rest);
        _Audio.PlayPitchClip("Combo");
        Step();
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.Pitch(), pitch);
    }
    Advance(source.Clip()->Length() + 0.1);
    EXPECT_FALSE(source.IsPlaying());
}

} // namespace
} // namespace spades
