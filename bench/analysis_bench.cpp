/*
 * Times onset detection on a synthetic song, and the reading of a synthetic MIDI file both as raw
 * events and as generated notes. Inputs are built before the timed loop, so only the analysis or
 * the parsing is measured. Each benchmark also publishes how much its last iteration found, which
 * shows a change in results beside a change in speed.
 */
#include <cmath>

#include <benchmark/benchmark.h>

#include "audio/analysis/note_generator.h"
#include "content/midi/binary_content_file.h"
#include "content/midi/content_note_generator.h"

namespace lumo {
namespace {

/// Three minutes of stereo at 44.1 kHz: a tone with a click on every beat at 128 a minute.
AudioClipPtr Song() {
  constexpr int kRate = 44100;
  std::vector<int16_t> samples(size_t{180} * kRate * 2);
  for (size_t frame = 0; frame < samples.size() / 2; ++frame) {
    const double t = static_cast<double>(frame) / kRate;
    // Seconds since the last beat: beats are 60 / 128 = 0.46875 s apart, so t = 1 gives 0.0625.
    const double sinceBeat = std::fmod(t, 60.0 / 128);
    // The amplitudes add up to at most 24000, which fits int16_t. The click decays to about 5%
    // within 50 ms, well before the next beat.
    const double value = 4000 * std::sin(2 * M_PI * 220 * t) +
                         20000 * std::exp(-sinceBeat * 60) * std::sin(2 * M_PI * 1200 * t);
    samples[2 * frame] = samples[2 * frame + 1] = static_cast<int16_t>(value);
  }
  return std::make_shared<AudioClip>(std::move(samples), 2, kRate);
}

void OnsetAnalysis(benchmark::State& state) {
  const AudioClipPtr clip = Song();
  size_t onsets = 0;
  for (auto _ : state) {
    NoteGenerator::GetNoteData(
        clip, [&](const AudioClipPtr&, const std::vector<float>& times) { onsets = times.size(); },
        [&](const std::string& error) { state.SkipWithError(error.c_str()); });
  }
  state.counters["onsets"] = static_cast<double>(onsets);
}
BENCHMARK(OnsetAnalysis)->Unit(benchmark::kMillisecond);

/// A format 1 file of two tracks and 100,000 events, running status in one of them.
std::string BigMidi() {
  // Writes the low bytes of the value, highest first, as MIDI wants them: be(480, 2) gives 01 E0.
  auto be = [](uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i)));
    return out;
  };
  auto byte = [](int value) { return std::string(1, static_cast<char>(value)); };
  std::string tracks;
  for (int track = 0; track < 2; ++track) {
    // The first event spells out its status in both tracks, since running status needs one to
    // repeat. The track number doubles as the channel.
    std::string body = byte(0) + byte(0x90 | track) + byte(48) + byte(0x50);
    for (int i = 1; i < 50'000; ++i) {
      // Track 0 repeats its status; track 1 lets running status carry it.
      const bool on = i % 2 == 0;
      // 83 60 is a variable-length delta of 3 * 128 + 96 = 480 ticks, one quarter note here. Odd
      // events wait that long and release with velocity 0; even ones start the next note at once.
      body += on ? byte(0) : byte(0x83) + byte(0x60);
      if (track == 0) body += byte(0x90);
      // Halving i gives a release the pitch of the note before it: 2 and 3 both use 49. The last i
      // is odd, so no note is left open.
      body += byte(48 + (i / 2) % 40) + byte(on ? 0x50 : 0);
    }
    body += byte(0) + byte(0xFF) + byte(0x2F) + byte(0);
    tracks += "MTrk" + be(body.size(), 4) + body;
  }
  return "MThd" + be(6, 4) + be(1, 2) + be(2, 2) + be(480, 2) + tracks;
}

void MidiRead(benchmark::State& state) {
  const std::string midi = BigMidi();
  size_t events = 0;
  for (auto _ : state) {
    BinaryContentFile file(midi);
    events = file.Tracks()[0].midiEvents.size() + file.Tracks()[1].midiEvents.size();
    benchmark::DoNotOptimize(file);
  }
  state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(MidiRead)->Unit(benchmark::kMillisecond);

void MidiNotes(benchmark::State& state) {
  const std::string midi = BigMidi();
  size_t notes = 0;
  for (auto _ : state) {
    SongContent::ContentNoteGenerator().GenerateNotes(
        midi, SongContent::Difficulty::All, {},
        [&](const std::vector<SongContent::NoteData>& found) { notes = found.size(); },
        [&](const std::string& error) { state.SkipWithError(error.c_str()); });
  }
  state.counters["notes"] = static_cast<double>(notes);
}
BENCHMARK(MidiNotes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
