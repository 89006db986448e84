/*
 * Checks SoundManager by the level of the mix: the fixture's clips are steady at 0.5, 0.25 and
 * 0.125, so a sum tells which of them are heard and how loud. Music plays on channel 0, effects
 * share a channel where a new one replaces the last, and short effects go round the top three
 * channels. Other tests follow fades, pitch, muting and the cache as the scene is stepped. The
 * last one loads real files from a temporary asset folder.
 */
#include "audio/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/io/paths.h"
#include "scene/sound_setup.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"
#include "support/sounds.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

struct Sounds : testing::Test {
  Sounds() { scene.Frame(); }

  float Volume(int channel) { return sounds.GetAudioSource(channel)->Volume(); }

  BareScene scene;
  LogCapture log;
  SoundManager& sounds = scene.Add<SoundManager>([](SoundManager& manager) {
    manager.numberOfChannels = 6;
    manager.numberOfShortEffectChannels = 3;
    manager.isUseMixer = true;
    manager.audioMixer = std::make_shared<MixerGroup>();
    manager.bgMainMenuSound = SteadyClip(0.5f);
    manager.winSound = SteadyClip(0.25f, 0.5f);
    manager.loopSpinSound = SteadyClip(0.125f);
  });
};

TEST_F(Sounds, EffectsCutOneAnotherOverTheMusic) {
  sounds.PlayBGMainMenuSound();
  sounds.PlayLoopSpinSound();
  EXPECT_FLOAT_EQ(Level(), 0.5f + 0.8f * 0.125f);
  sounds.SetSFXVolume(0);
  EXPECT_EQ(Level(), 0.5f);
  // Returns the length of the clip in seconds. It is heard at its full 0.25 in spite of the
  // effects volume of 0, and it has displaced the spin loop, so 1.5 s later just the looping music
  // is left.
  EXPECT_EQ(sounds.PlayWinSound(), 0.5f);
  EXPECT_EQ(Level(), 0.75f);
  EXPECT_EQ(Listen(1.5).back(), 0.5f);

  sounds.PlaySound("WIN", 3, false, 0.5f, true);
  EXPECT_EQ(Level(), 0.625f);
  EXPECT_FALSE(sounds.IsPlaying(3));
}

TEST_F(Sounds, ShortEffectsTakeTurnsOnTheLastChannels) {
  // Channels 3 to 5 are the last three of six, and the turn goes back to 3 after 5. An unknown
  // name uses up no turn, and stopping the sounds does not start the round again.
  for (const int channel : {3, 4, 5, 3}) {
    sounds.StopAllSound();
    sounds.PlayShortEffect("unknown");
    sounds.PlayShortEffect("WIN");
    EXPECT_TRUE(sounds.IsPlaying(channel)) << channel;
  }
}

TEST_F(Sounds, SeeksOnlyWithinTheClip) {
  sounds.PlaySoundAt("BG_MAINMENU", 0, 0.25f);
  // The clip is 1 s long and its end lies outside the range, so this seek changes nothing. The
  // later resume at 0.75 s leaves 0.25 s, or 12000 samples at 48 kHz.
  sounds.SetSoundTime(0, 1);
  EXPECT_EQ(sounds.GetAudioSource(0)->Time(), 0.25f);
  sounds.PauseSound(0);
  sounds.ResumeSoundAt(0, 0.75f);
  EXPECT_EQ(std::ranges::count(Listen(0.5), 0.5f), 12000);
}

TEST_F(Sounds, AMissingChannelOrClipIsHarmless) {
  sounds.PlaySound("WIN", 9);
  sounds.PlaySound("unknown", 0);
  sounds.SetSoundTime(0, 0);
  sounds.SetChannelMute(9, true);
  sounds.SetVolumeSmooth(9, 1, 0, 1);
  sounds.DimSoundAndPause(9, 1);
  sounds.DistordSound(9, 1);
  sounds.UnloadAudioClip(9);
  sounds.RemoveCachedSound(9);
  sounds.PlayIntroSound(-1);
  EXPECT_EQ(sounds.PlayDropMicSound() + sounds.GetAudioLength(0) + Level(), 0);
  EXPECT_THAT(log.Lines(), testing::IsEmpty());

  // The channel and the clip are both checked, so this one call logs two lines, the channel first.
  sounds.PlaySoundAt("unknown", 9, 0);
  sounds.SetSoundOff(9);
  EXPECT_THAT(log.Lines(),
              testing::ElementsAre("doesnt contain channel ID: 9",
                                   "doesnt contain clip name :unknown", "Sound chanel is invalid"));
}

TEST_F(Sounds, SpeedDrivesTheMixerPitchEvenAtZeroAndAStopResetsIt) {
  sounds.PlayBGMainMenuSound();
  sounds.SetSoundSpeed(0, 0);
  EXPECT_THAT(Listen(0.1), testing::Each(0));
  for (const float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    sounds.SetSoundSpeed(0, speed);
    // A speed of zero or below, or NaN, holds the source at pitch 0 while the mixer stays at 1,
    // since the reciprocal would have no usable value. For 1.25 the mixer gets 1 / 1.25 = 0.8.
    EXPECT_EQ(sounds.audioMixer->GetFloat("Master.Pitch"), 1) << speed;
    EXPECT_EQ(sounds.GetAudioSource(0)->Pitch(), 0) << speed;
  }
  sounds.SetSoundSpeed(0, 1.25f);
  EXPECT_EQ(sounds.audioMixer->GetFloat("Master.Pitch"), 0.8f);

  sounds.DistordSound(0, 1);
  scene.Step(0.9);
  EXPECT_NEAR(sounds.GetAudioSource(0)->Pitch(), 0.5f, 0.02f);
  scene.Step(0.2);
  EXPECT_EQ(sounds.GetAudioSource(0)->Pitch(), 1.25f);

  sounds.StopSound(0);
  EXPECT_EQ(sounds.GetAudioSource(0)->Pitch(), 1);
  EXPECT_EQ(sounds.audioMixer->GetFloat("Master.Pitch"), 1);
}

TEST_F(Sounds, AFadeToPauseRestoresTheVolumeAndOnlyTheLatestFadeIsKilled) {
  sounds.PlaySound("BG_MAINMENU", 0, true, 0.5f);
  sounds.DimSoundAndPause(0, 1);
  sounds.SetVolumeSmooth(2, 1, 0, 1);
  scene.Step(0.5);
  // Stops the fade started last, on channel 2, which then stays halfway at 0.5. The dimming of
  // channel 0 runs on, pauses the music and puts its volume back to 0.5, so resuming gives 0.5 x
  // 0.5 = 0.25.
  sounds.KillCurrentSoundTransition();
  EXPECT_NEAR(Volume(0), 0.25f, 0.02f);
  scene.Step(0.6);
  EXPECT_NEAR(Volume(2), 0.5f, 0.02f);
  EXPECT_EQ(Level(), 0);
  sounds.ResumeSound(0);
  EXPECT_EQ(Level(), 0.25f);
}

TEST_F(Sounds, RemovingACachedSoundFreesIt) {
  sounds.LoadSound("song", SteadyClip(0.5f));
  sounds.PlaySound("song", 0);
  const std::weak_ptr<AudioClip> song = sounds.GetAudioSource(0)->Clip();
  sounds.RemoveCachedSound(0);
  EXPECT_EQ(Level(), 0);
  scene.Frame();
  EXPECT_TRUE(song.expired());
}

TEST_F(Sounds, ClosingAnAdRestoresThePlayersOwnSwitches) {
  sounds.PlayBGMainMenuSound();
  sounds.PlayWinSound();
  for (const auto& [music, effects, level] :
       {std::tuple{true, true, 0.75f}, {false, true, 0.25f}, {true, false, 0.5f}}) {
    sounds.SetChannelMute(0, !music);
    sounds.SetChannelMute(SoundManager::EFFECT_CHANNEL, !effects);
    sounds.MuteForAd();
    EXPECT_EQ(Level(), 0);
    sounds.RestoreAfterAd();
    // A sound started on a channel that the player has muted plays silently.
    sounds.PlayBGMainMenuSound();
    sounds.PlayWinSound();
    EXPECT_EQ(Level(), level);
  }
}

TEST(SoundSetupThreaded, LoadsTheSoundsThatExistOffTheFrame) {
  const TempDir assets;
  assets.Write("sounds/intro_go.ogg", WavOf(*SteadyClip(0.5f)));
  assets.Write("streaming/extra.wav", WavOf(*SteadyClip(0.25f)));
  BareScene scene;
  Paths::SetAssets(assets.Path());
  AddSoundManager(Scene::Current().AddRoot("SoundManager"));
  scene.Frame();
  SoundManager& sounds = *SoundManager::Instance();
  sounds.PlayIntroSound(3);
  EXPECT_EQ(Level(), 0.5f);

  sounds.StartRoutine(sounds.LoadSound_Local("extra", assets / "streaming/extra.wav"));
  AudioClipPtr streamed;
  sounds.StartRoutine(
      sounds.LoadSoundStreamingAsset("extra.wav", [&](auto got) { streamed = got; }));
  // One frame has to be enough for both routines to finish.
  scene.Frame();
  EXPECT_TRUE(streamed);
  EXPECT_EQ(sounds.GetAudioLength("extra"), 1);
}

}  // namespace
}  // namespace lumo
