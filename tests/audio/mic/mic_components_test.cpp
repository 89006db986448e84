/*
 * Covers generated tones and microphone input without needing a sound device. Tones are first
 * rendered straight into buffers, then through a source and its low-pass filter in a scene. The
 * microphone components are tested on a host with no devices, where they must settle for a notice
 * or a fixed clip. Recordings are fed by hand with Write, so that their buffer and live playback
 * can be checked against known samples.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "audio/mic/audio_source_mic.h"
#include "audio/mic/microphone_capture.h"
#include "audio/mic/procedural_audio.h"
#include "engine/audio/audio_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/object/scene.h"
#include "engine/object/scene_object.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"
#include "support/sounds.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

// The buffer starts at 99, far outside what a tone produces, so a slot that Process failed to
// write would stand out.
std::vector<float> Fill(ProceduralAudio::Tone& tone, size_t size, int channels) {
  std::vector<float> buffer(size, 99.0f);
  tone.Process(buffer, channels);
  return buffer;
}

TEST(ProceduralTone, MixesNoiseAndSineByItsRatio) {
  ProceduralAudio::Tone tone;
  tone.noiseRatio = 1;
  tone.offset = 0.25f;
  const auto noise = Fill(tone, 4800, 1);
  // Noise runs from -1 up to but not including 1, and the offset of 0.25 moves that to -0.75 and
  // 1.25. The next two checks make sure that the range is really used.
  EXPECT_THAT(noise, testing::Each(testing::AllOf(testing::Ge(-0.75f), testing::Lt(1.25f))));
  EXPECT_LT(*std::ranges::min_element(noise), -0.6f);
  EXPECT_GT(*std::ranges::max_element(noise), 1.1f);

  ProceduralAudio::Tone sine;
  sine.noiseRatio = 0;
  const auto pure = Fill(sine, 480, 1);
  EXPECT_NEAR(*std::ranges::max_element(pure), 0.05f, 1e-4);
  // The phase advances before the sample is taken, so the first sample is the sine of one step and
  // not 0.
  EXPECT_NEAR(pure[0], 0.05f * std::sin(440 * 2 * 3.1415927f / 48000), 1e-6);
}

TEST(ProceduralTone, RestartsItsPhaseOnTheStepPastAFullTurn) {
  ProceduralAudio::Tone tone;
  tone.noiseRatio = 0;
  const auto sound = Fill(tone, 440, 1);
  EXPECT_FLOAT_EQ(tone.Increment(), 440 * 2 * 3.1415927f / 48000);
  // The 110th step passes 2 pi, and comes out as sin(0).
  EXPECT_EQ(sound[109], 0);
  // The phase restarts at 0 and drops the excess, so the wave repeats every 110 samples and the
  // next zero comes at index 219.
  EXPECT_EQ(sound[219], 0);
  EXPECT_NE(sound[108], 0);
  EXPECT_NE(sound[110], 0);

  // An empty buffer is accepted and leaves the step size as it was.
  std::vector<float> empty;
  tone.Process(empty, 2);
  EXPECT_FLOAT_EQ(tone.Increment(), 440 * 2 * 3.1415927f / 48000);
}

TEST(ProceduralTone, FillsStereoInPairsAndOtherLayoutsSlotBySlot) {
  ProceduralAudio::Tone tone;
  const auto stereo = Fill(tone, 64, 2);
  for (size_t i = 0; i < stereo.size(); i += 2) EXPECT_EQ(stereo[i], stereo[i + 1]);
  // With six channels the tone moves on for each slot instead of each frame, which makes all 60
  // values differ.
  const auto six = Fill(tone, 60, 6);
  EXPECT_EQ(std::set<float>(six.begin(), six.end()).size(), six.size());
}

TEST(ProceduralTone, PlaysThroughTheLowPassFilterAndSwitchesItsCutoff) {
  BareScene scene;
  SceneObject& object = Scene::Current().AddRoot("Tone");
  // The object stays inactive while it is put together, so its components and settings are in
  // place before it is switched on.
  object.SetActive(false);
  auto& source = object.Add<AudioSource>();
  auto& filter = object.Add<AudioLowPassFilter>();
  auto& tone = object.Add<ProceduralAudio>();
  tone.noiseRatio = 0;
  tone.gain = 0.5f;
  tone.frequency = 3000;
  object.SetActive(true);
  source.Play();
  // The frame passes the component's settings on to the filter and the tone; the same is needed
  // after the change below.
  scene.Frame();
  EXPECT_EQ(filter.CutoffFrequency(), 100);
  EXPECT_EQ(tone.GetTone()->sampling_frequency, Mixer::kSampleRate);
  // A 3 kHz tone far above a 100 Hz cutoff: the filter runs after the tone, so it is quiet.
  const auto quiet = Listen(0.2);
  tone.cutOff = true;
  tone.frequency = 300;
  scene.Frame();
  EXPECT_EQ(filter.CutoffFrequency(), 800);
  const auto loud = Listen(0.2);
  auto peak = [](const std::vector<float>& s) {
    float p = 0;
    // Only the second half is measured, which leaves out the filter's settling at the start.
    for (size_t i = s.size() / 2; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
  };
  EXPECT_LT(peak(quiet), 0.01f);
  // At 300 Hz the tone is well under the 800 Hz cutoff, so most of its gain of 0.5 comes through.
  EXPECT_GT(peak(loud), 0.3f);
}

TEST(Microphones, NoneOnAHeadlessHost) {
  UiScene scene;
  LogCapture log;
  EXPECT_TRUE(Microphone::Devices().empty());
  // Without a device there is no recording to return, so callers must expect null.
  EXPECT_EQ(Microphone::Start("", true, 10, 44100), nullptr);

  auto& capture = scene.root.Add<MicrophoneCapture>();
  auto& mic = scene.root.Add<AudioSourceMic>();
  scene.Step(0.1);
  EXPECT_FALSE(capture.micConnected);
  EXPECT_EQ(log.Count("Microphone not connected!"), 1);
  // The tester's place for its button shows the notice; a tap there starts nothing.
  scene.Tap({270 - 100 + 125, 480 - 125 - 25});
  EXPECT_FALSE(capture.IsRecording());
  EXPECT_FALSE(mic.dialog);
}

TEST(Microphones, AFixedClipStandsInWithoutAMicrophone) {
  BareScene scene;
  SceneObject& object = Scene::Current().AddRoot("Mic");
  object.SetActive(false);
  auto& source = object.Add<AudioSource>();
  auto& withClip = object.Add<AudioSourceMic>();
  withClip._audiosource = source;
  withClip._audioClip = SteadyClip(0.5f);
  // The source and clip are assigned before this, because activation is when the component hands
  // the clip to the source. It does not start playback.
  object.SetActive(true);
  EXPECT_EQ(source.Clip(), withClip._audioClip);
  EXPECT_FALSE(source.IsPlaying());

  SceneObject& other = Scene::Current().AddRoot("Mic2");
  other.SetActive(false);
  auto& quiet = other.Add<AudioSource>();
  auto& wanting = other.Add<AudioSourceMic>();
  wanting._audiosource = quiet;
  wanting.useMicrophone = true;
  wanting._audioClip = SteadyClip(0.5f);
  other.SetActive(true);
  // With useMicrophone set, the clip is not used as a substitute, even though no device was found.
  EXPECT_EQ(quiet.Clip(), nullptr);
  EXPECT_TRUE(wanting.selectedDevice.empty());
}

TEST(Microphones, ARecordingKeepsItsLatestSamplesAndPlaysThemLive) {
  auto looping = std::make_shared<MicrophoneRecording>(1, 8000, true);
  std::vector<float> ramp(12000);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 12000;
  // The loop holds one second, 8000 samples, so the last 4000 of the 12000 overwrite the oldest.
  // The clip then runs in time order from sample 4000 to 11999.
  looping->Write(ramp.data(), ramp.size());
  const AudioClipPtr clip = looping->ToClip();
  ASSERT_EQ(clip->Frames(), 8000u);
  EXPECT_NEAR(clip->Samples()[0] / 32767.0, 4000 / 12000.0, 1e-4);
  EXPECT_NEAR(clip->Samples().back() / 32767.0, 11999 / 12000.0, 1e-4);

  MicrophoneRecording once(1, 8000, false);
  // Without looping, writing stops when the buffer is full, so the first 8000 samples are kept and
  // the rest dropped.
  once.Write(ramp.data(), ramp.size());
  EXPECT_EQ(once.Written(), 8000u);
  EXPECT_NEAR(once.ToClip()->Samples().back() / 32767.0, 7999 / 12000.0, 1e-4);

  // The live player follows a tenth of a second behind what has come in.
  auto steady = std::make_shared<MicrophoneRecording>(2, 48000, true);
  // A full second is written, far more than the tenth of a second of delay, so the player has real
  // samples for the whole buffer and no silence.
  std::vector<float> level(48000, 0.5f);
  steady->Write(level.data(), level.size());
  std::vector<float> out(512, 0);
  // The recording is mono, and its samples are repeated in both output channels.
  steady->LivePlayer()->Process(out, 2);
  EXPECT_THAT(out, testing::Each(0.5f));
}

}  // namespace
}  // namespace lumo
