/*
 * Checks that audio files decode to the right samples, or are refused with an `AudioError` and
 * never hang. The sounds are synthesised here, or made by the command-line tools lame, mpg123, sox
 * and oggenc, which have to be installed. MP3 lengths are held against what mpg123 plays, and
 * start times against the source samples. WAV files are put together byte by byte from small
 * helpers, so that a chunk can state a size it does not have. The last test decodes on several
 * threads at once.
 */
#include "engine/audio/audio_clip.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/assets.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"
#include "support/sounds.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

// ---- MP3s made by the encoder, measured against the reference player

/// A busy second, which the encoder gives many bits, then a quiet tone, which it gives few: a
/// length estimated from the first frames falls short.
AudioClip Source(int sampleRate, int channels, double seconds) {
  const auto frames = static_cast<size_t>(seconds * sampleRate);
  std::vector<int16_t> samples(frames * channels);
  // The seed is fixed, so each run encodes the same samples.
  uint32_t noise = 12345;
  for (size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    double value = 0.05 * std::sin(2 * M_PI * 330 * t);
    if (t < 1) {
      noise = noise * 1664525 + 1013904223;
      // The phase (200 + 1800t)t gives a tone that climbs from 200 Hz to 3800 Hz over the second.
      // The noise term lies between -1 and 1, so the sum stays within 0.6 and cannot overflow 16
      // bits.
      value = 0.4 * std::sin(2 * M_PI * (200 + 1800 * t) * t) + 0.2 * ((noise >> 16) / 32768.0 - 1);
    }
    // The channels all carry the same value, so comparing the left one alone is enough.
    for (int c = 0; c < channels; ++c)
      samples[i * channels + c] = static_cast<int16_t>(value * 32767);
  }
  return AudioClip(std::move(samples), channels, sampleRate);
}

// Seven bits go into each byte and the top bit stays clear, as the size in an ID3 header needs.
// 300 becomes 0, 0, 2, 44, since 2 * 128 + 44 = 300. Four such bytes hold sizes below 2^28.
std::string Syncsafe(size_t value) {
  std::string bytes;
  for (const int shift : {21, 14, 7, 0}) bytes += static_cast<char>(value >> shift & 0x7f);
  return bytes;
}

/// An ID3v2.3 tag with a title, and a picture when asked, followed by `padding` zero bytes inside.
std::string Id3Tag(bool picture, size_t padding) {
  // Inside the tag, version 2.3 writes a frame's size as a plain big-endian number, eight bits to
  // the byte, unlike the size in the tag's header. The two zero bytes after it are the flags.
  const auto frame = [](std::string_view id, const std::string& body) {
    const auto size = static_cast<uint32_t>(body.size());
    std::string bytes(id);
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(size >> shift);
    return bytes + std::string(2, '\0') + body;
  };
  std::string frames = frame("TIT2", std::string("\0Lantern test", 12));
  if (picture) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // Steps of 7 pass through all 256 byte values within the 300 bytes, 0xff included, the value
    // that an MP3 frame starts with.
    for (int i = 0; i < 300; ++i) png += static_cast<char>(i * 7);
    frames += frame("APIC", std::string("\0image/png\0\x03\0", 14) + png);
  }
  frames += std::string(padding, '\0');
  // The size covers the frames and the padding but not the ten bytes of the header itself. The
  // explicit length keeps the zero bytes, at which a plain string literal would end.
  return std::string("ID3\x03\0\0", 6) + Syncsafe(frames.size()) + frames;
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

/// The lag, in frames, at which the decoded left channel best matches the source's.
int Lag(const AudioClip& decoded, const AudioClip& source) {
  // Frames outside the decoded clip count as silence, so a short clip lowers the score instead of
  // being read past its end.
  const auto left = [](const AudioClip& clip, size_t frame) {
    return frame < clip.Frames() ? clip.Samples()[frame * clip.Channels()] : 0;
  };
  // Starting a fifth of a second in leaves room for the negative lags: at 8000 Hz that is frame
  // 1600, and 1600 - 1500 is still inside the clip. The window opens in the climbing tone, which
  // lines up well at one lag only, where a steady tone would match once per period.
  const size_t from = source.SampleRate() / 5, count = 8192;
  int best = 0;
  double bestScore = -1;
  for (int lag = -1500; lag <= 1500; ++lag) {
    double score = 0;
    for (size_t i = from; i < from + count; ++i)
      score += left(decoded, i + lag) * 1.0 * left(source, i);
    // A positive result means that the decoded sound comes later than the source.
    if (score > bestScore) std::tie(best, bestScore) = std::pair{lag, score};
  }
  return best;
}

struct Mp3Case {
  std::string name;
  int rate, channels;
  /// Made by the encoder with these flags, or put together from other cases' files.
  std::string lame;
  std::function<std::string(const TempDir&)> make;
  // Whether the file carries the encoder's own note of its delay and length. With it the clip has
  // to start exactly on time; without it the start is late.
  bool tagged;
};

TEST(Decoding, EveryMp3PlaysToTheReferencePlayersLengthAndTaggedOnesStartExactly) {
  const TempDir folder;
  const AudioClip stereo = Source(44100, 2, 4.3), mono = Source(22050, 1, 3.7),
                  low = Source(8000, 1, 3.1);
  folder.Write("stereo.wav", WavOf(stereo));
  folder.Write("mono22.wav", WavOf(mono));
  folder.Write("mono8.wav", WavOf(low));
  // Returns a function and not the bytes, because the file does not exist yet when the table is
  // built.
  const auto file = [&](const char* name) {
    return [name](const TempDir& in) { return in.Read(name); };
  };
  // The order of the rows matters: those without flags read "vbr.mp3" and "cbr.mp3", which earlier
  // rows have made. An encoder that writes to a pipe cannot go back to fill in the tag at the
  // front, so "vbr-to-a-pipe" counts as untagged.
  const Mp3Case cases[] = {
      {"cbr", 44100, 2, "-b 128 stereo.wav cbr.mp3", file("cbr.mp3"), true},
      {"vbr", 44100, 2, "-V 4 stereo.wav vbr.mp3", file("vbr.mp3"), true},
      {"cbr-untagged", 44100, 2, "-t -b 128 stereo.wav cbr-t.mp3", file("cbr-t.mp3"), false},
      {"vbr-untagged", 44100, 2, "-t -V 4 stereo.wav vbr-t.mp3", file("vbr-t.mp3"), false},
      {"vbr-to-a-pipe", 44100, 2, "-V 4 - - < stereo.wav > piped.mp3", file("piped.mp3"), false},
      {"mono-22k", 22050, 1, "-V 2 mono22.wav mono22.mp3", file("mono22.mp3"), true},
      {"mono-8k-untagged", 8000, 1, "-t -b 24 mono8.wav mono8.mp3", file("mono8.mp3"), false},
      {"id3-picture", 44100, 2, "",
       [](const TempDir& in) { return Id3Tag(true, 256) + in.Read("vbr.mp3"); }, true},
      {"two-id3-tags", 44100, 2, "",
       [](const TempDir& in) { return Id3Tag(false, 0) + Id3Tag(true, 0) + in.Read("cbr.mp3"); },
       true},
      {"id3-then-padding", 44100, 2, "",
       [](const TempDir& in) {
         return Id3Tag(false, 0) + std::string(3000, '\0') + in.Read("vbr.mp3");
       },
       true},
      {"joined", 44100, 2, "",
       [](const TempDir& in) { return in.Read("vbr.mp3") + in.Read("cbr.mp3"); }, true},
  };
  for (const Mp3Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (!test.lame.empty()) {
      ASSERT_EQ(Shell(fmt::format("cd '{}' && lame --quiet {}", folder.Path().string(), test.lame)),
                0);
    }
    const auto mp3 = folder.Write(test.name + ".mp3", test.make(folder));
    const auto raw = folder / (test.name + ".raw");
    ASSERT_EQ(Shell(fmt::format("mpg123 -q -s '{}' > '{}'", mp3.string(), raw.string())), 0);
    // The player writes bare 16-bit samples, so the size gives the length: 400 bytes of stereo are
    // 200 samples, or 100 frames.
    const size_t referenceFrames = std::filesystem::file_size(raw) / 2 / test.channels;

    const AudioClipPtr clip = AudioClip::Decode(folder.Read(mp3.filename()));
    ASSERT_EQ(clip->SampleRate(), test.rate);
    ASSERT_EQ(clip->Channels(), test.channels);
    EXPECT_EQ(clip->Frames(), referenceFrames);
    EXPECT_EQ(clip->StartsOnTime(), test.tagged);
    // The three sources have different rates, so the rate alone picks the right one.
    const AudioClip& source = test.rate == 44100 ? stereo : test.rate == 22050 ? mono : low;
    if (test.tagged) {
      EXPECT_EQ(Lag(*clip, source), 0);
      // "joined" holds two songs and so cannot have one source's length; only the player's count
      // above applies to it.
      if (test.name != "joined") {
        EXPECT_EQ(clip->Frames(), source.Frames());
      }
    } else {
      // Late by the encoder's delay, which nothing in the file gives.
      EXPECT_GT(Lag(*clip, source), 0);
    }
  }
}

// ---- Files of other kinds, and MP3s that hold bytes which are not audio

/// A file that sox makes of pink noise with these options, whose samples hold false MP3 frames.
std::string Noise(const TempDir& folder, const std::string& name, const std::string& options,
                  double seconds = 0.2) {
  // `-R` makes sox draw the same random numbers each run, and `-n` stands for having no input
  // file.
  const std::string command =
      fmt::format("cd '{}' && sox -R -n {} '{}' synth {} pinknoise vol 0.15",
                  folder.Path().string(), options, name, seconds);
  EXPECT_EQ(Shell(command), 0) << command;
  return folder.Read(name);
}

TEST(Decoding, AFormatTheGameDoesNotReadIsRefusedByNameAndNeverPlayed) {
  const TempDir folder;
  const std::string wav = Noise(folder, "noise.wav", "-r 32000 -c 2 -b 16 -t wav");
  // Only the four-byte mark at the front changes; the rest is still a good WAV, so the refusal has
  // to come from the mark.
  const auto renamed = [&](std::string_view mark) { return std::string(mark) + wav.substr(4); };
  const struct {
    std::string format, bytes;
  } cases[] = {
      {"AIFF", Noise(folder, "short.aiff", "-r 22050 -c 1 -b 16 -t aiff", 0.15)},
      {"AIFF", Noise(folder, "long.aiff", "-r 48000 -c 2 -b 16 -t aiff", 3)},
      {"AU", Noise(folder, "noise.au", "-r 16000 -c 1 -b 16 -t au", 2)},
      {"CAF", Noise(folder, "noise.caf", "-r 32000 -c 2 -b 16 -t caf")},
      {"FLAC", Noise(folder, "noise.flac", "-r 32000 -c 2 -b 16 -t flac")},
      {"W64", Noise(folder, "noise.w64", "-r 32000 -c 2 -b 16 -t w64")},
      {"RF64", renamed("RF64")},
      {"BW64", renamed("BW64")},
      {"MP4", std::string("\0\0\0\x20"
                          "ftypM4A \0\0\0\0M4A mp42isom\0\0\0\0",
                          32) +
                  wav},
      {"neither MP3, Ogg nor WAV", wav.substr(44)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.format);
    try {
      // Returning at all is the failure here. An exception of another type is not caught below and
      // fails the test as well.
      const AudioClipPtr clip = AudioClip::Decode(test.bytes);
      ADD_FAILURE() << "Played " << clip->Length() << " s";
    } catch (const AudioError& error) {
      // The message has to name the format, so a refusal for some unrelated reason does not pass.
      // The last row drops the 44 bytes of the WAV header and leaves bare samples, which match no
      // known kind.
      EXPECT_THAT(error.what(), testing::HasSubstr(test.format));
    }
  }
}

std::string Junk(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  // Takes the top byte of each step, because the low bits of such a generator repeat after a few
  // steps. One seed gives the same bytes each run.
  for (char& byte : bytes) byte = static_cast<char>((seed = seed * 1664525 + 1013904223) >> 24);
  return bytes;
}

/// Lyrics in the tag some players write after the last frame, with the ID3v1 tag that follows it.
std::string LyricsTag(size_t size) {
  const std::string lyrics(size, 'l');
  // The field's size has five digits and the closing size six. The latter counts the 11 letters of
  // "LYRICSBEGIN" too: 3500 letters make a field of 3508 bytes and a closing "003519". The ID3v1
  // tag behind it is 3 + 125 = 128 bytes.
  const std::string fields = fmt::format("LYR{:05}", lyrics.size()) + lyrics;
  return "LYRICSBEGIN" + fields + fmt::format("{:06}", 11 + fields.size()) + "LYRICS200" + "TAG" +
         std::string(125, ' ');
}

TEST(Decoding, AnMp3PlaysPastWhatIsNotAudioToItsLastGoodFrameWithOneWarning) {
  const TempDir folder;
  const AudioClip source = Source(32000, 2, 3.2);
  folder.Write("song.wav", WavOf(source));
  ASSERT_EQ(Shell(fmt::format("cd '{}' && lame --quiet -b 112 song.wav song.mp3",
                              folder.Path().string())),
            0);
  const std::string mp3 = folder.Read("song.mp3");
  std::string damaged = mp3;
  // Replaces as many bytes as it removes, so the frames after the damage stay where they were.
  damaged.replace(mp3.size() / 2, 2500, Junk(2500, 7));
  // At 112 kbit/s, 2,500 bytes hold under 0.2 s, and the frame before them may go with them.
  const size_t lost = source.SampleRate() / 5 + 2 * 1152;
  // `fewestFrames` is the lower bound and the source's length the upper one. One MP3 frame holds
  // 1152 sample frames at this rate, so the file cut by 100 bytes may lose two of them, 2304.
  const struct {
    std::string name, bytes;
    size_t fewestFrames;
    int warnings;
  } cases[] = {
      {"whole", mp3, source.Frames(), 0},
      // As far from the start as the decoding library looks for a first frame.
      {"junk before it", Junk(60000, 5) + mp3, source.Frames(), 0},
      {"junk after it", mp3 + Junk(1800, 3), source.Frames(), 1},
      {"zeros after it", mp3 + std::string(6000, '\0'), source.Frames(), 1},
      {"a lyrics tag after it", mp3 + LyricsTag(3500), source.Frames(), 1},
      {"damage in the middle", damaged, source.Frames() - lost, 1},
      {"cut inside its last frame", mp3.substr(0, mp3.size() - 100), source.Frames() - 2 * 1152, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // A new capture for each case, so that the counts start from zero.
    const LogCapture log;
    const AudioClipPtr clip = AudioClip::Decode(test.bytes);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_LE(clip->Frames(), source.Frames());
    EXPECT_GE(clip->Frames(), test.fewestFrames);
    EXPECT_EQ(log.Count("The MP3 plays to its last good frame"), test.warnings);
    // The total equals the number of expected warnings, so nothing else was logged either.
    EXPECT_EQ(log.Lines().size(), test.warnings);
  }
}

// ---- Ogg files of several streams, one after another

TEST(Decoding, EveryStreamOfAChainedOggPlaysInTheFirstOnesLayout) {
  const TempDir folder;
  folder.Write("stereo.wav", WavOf(Source(44100, 2, 1.5)));
  folder.Write("mono.wav", WavOf(Source(22050, 1, 1.2)));
  ASSERT_EQ(Shell(fmt::format("cd '{}' && oggenc -Q stereo.wav mono.wav", folder.Path().string())),
            0);
  // In the table below, the search for "OggS" starts at 4 to step over the mark that opens the
  // file. It finds the second page, so the cut keeps the mono file's first page alone.
  const std::string stereo = folder.Read("stereo.ogg"), mono = folder.Read("mono.ogg");
  const struct {
    std::string name, ogg;
    double seconds;
    int warnings;
  } cases[] = {
      {"one layout", stereo + stereo, 3.0, 0},
      {"a mono stream at half the rate after a stereo one", stereo + mono + stereo, 4.2, 0},
      {"a stream cut inside its headers", stereo + mono.substr(0, mono.find("OggS", 4)), 1.5, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const LogCapture log;
    const AudioClipPtr clip = AudioClip::Decode(test.ogg);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleRate(), 44100);
    // The second case adds up to 1.5 + 1.2 + 1.5 = 4.2 s. The mono stream's frames have to double
    // in number to keep its 1.2 s at 44100 Hz; played as they are, they would last 0.6 s.
    EXPECT_NEAR(clip->Frames(), test.seconds * 44100, 2);
    EXPECT_EQ(log.Count("The Ogg file's stream"), test.warnings);
  }
}

// ---- WAV files whose chunks do not add up

std::string Le32(uint32_t value) {
  // The lowest byte comes first: 8000, or 0x1f40, becomes 40 1f 00 00.
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

// The size is written as given and not compared with the body, which lets a test state a wrong
// one.
std::string Chunk(std::string_view id, uint32_t size, std::string_view body) {
  return std::string(id) + Le32(size) + std::string(body);
}
// States the true size. It adds no padding byte after an odd body, so a test that wants one has to
// supply it.
std::string Chunk(std::string_view id, std::string_view body) {
  return Chunk(id, static_cast<uint32_t>(body.size()), body);
}

/// 16-bit, 8 kHz.
std::string Format(int channels) {
  // Sixteen bytes: format 1 for plain PCM, the channels, the rate, the bytes per second, the bytes
  // per frame and 16 bits per sample. For stereo that gives 32000 bytes per second and 4 per
  // frame.
  return Chunk("fmt ", std::string("\1\0", 2) + static_cast<char>(channels) + std::string(1, '\0') +
                           Le32(8000) + Le32(16000 * channels) + static_cast<char>(2 * channels) +
                           std::string("\0\x10\0", 3));
}
const std::string kFormat = Format(1);

/// `frames` samples of 1000.
std::string Samples(size_t frames) {
  // 1000 is 0x03e8, stored low byte first.
  std::string bytes;
  for (size_t i = 0; i < frames; ++i) bytes += std::string("\xe8\x03", 2);
  return bytes;
}

std::string Riff(const std::string& chunks) {
  // The 4 counts the letters "WAVE". This outer size is true in every test, so only the chunks
  // inside can be wrong.
  return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

/// A list whose entry's size reads as negative, on which the sound library's open never ends.
std::string DamagedList(uint32_t size = 0xfffffff8) {
  // Read as signed, 0xfffffff8 is -8. With the entry's own 8-byte header added, a reader moves on
  // by 0 and meets the same entry again. The list's own size is correct, so a check of the outer
  // chunks alone does not catch it.
  return Chunk("LIST", "INFO" + Chunk("JUNK", size, "abcdefghijklmnop"));
}
std::string DamagedWav() { return Riff(kFormat + DamagedList() + Chunk("data", Samples(800))); }

TEST(Decoding, AWavIsReadOnlyWhenItsChunksFitTheFile) {
  // 800 mono samples are 1600 bytes. The stereo row adds two more, and 1602 bytes hold 400 whole
  // frames of 4, so the odd two are dropped.
  const std::string data = Samples(800);
  const struct {
    std::string name, wav;
    size_t frames;  // 0: refused
  } cases[] = {
      {"a list entry of negative size", DamagedWav(), 0},
      {"a chunk before the data that runs past the end",
       Riff(kFormat + Chunk("junk", 0x80000000, "abcd") + Chunk("data", data)), 0},
      {"a list entry that runs past its list",
       Riff(kFormat + Chunk("LIST", "INFO" + Chunk("INAM", 40, "abc")) + Chunk("data", data)), 0},
      {"a format chunk that runs past the end", Riff(Chunk("fmt ", 0xfffffff0, "x") + data), 0},
      {"no format", Riff(Chunk("data", data)), 0},
      {"no data", Riff(kFormat), 0},
      {"the data size of a writer to a pipe", Riff(kFormat + Chunk("data", 0xffffffff, data)), 800},
      {"a data size of 0", Riff(kFormat + Chunk("data", 0, data)), 800},
      {"data cut short", Riff(kFormat + Chunk("data", 4000, data)), 800},
      {"stereo data cut inside a frame", Riff(Format(2) + Chunk("data", 4000, data + "\xe8\x03")),
       400},
      {"a padded odd chunk and a good list",
       Riff(Chunk("junk", std::string("abc\0", 4)).replace(4, 4, Le32(3)) + kFormat +
            Chunk("LIST", "INFO" + Chunk("INAM", "Song")) + Chunk("data", data)),
       800},
      {"an odd chunk without its padding",
       Riff(Chunk("junk", "abc") + kFormat + Chunk("data", data)), 800},
      {"damage after the data", Riff(kFormat + Chunk("data", data) + DamagedList(0xfffffff4)), 800},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.frames == 0) {
      EXPECT_THROW(AudioClip::Decode(test.wav), AudioError);
    } else {
      const AudioClipPtr clip = AudioClip::Decode(test.wav);
      EXPECT_EQ(clip->Frames(), test.frames);
      EXPECT_EQ(clip->Samples().size(), test.frames * clip->Channels());
      // Samples read from the wrong byte would not all be 1000, so this also shows that the data's
      // start was found.
      EXPECT_THAT(clip->Samples(), testing::Each(1000));
    }
  }
}

// ---- Ogg files whose headers are damaged

TEST(Decoding, AnOggWithDamagedVorbisHeadersIsRefusedAndLeaksNothing) {
  const BareScene scene;
  const std::string ogg = Assets::Bytes("sounds/click_button.ogg").value();
  // The file has to decode as it is, or the refusals below would prove nothing about the damage.
  ASSERT_EQ(AudioClip::Decode(ogg)->Length(), 0.12f);
  // The first page holds the first header alone; the second begins where the next "OggS" is.
  const size_t second = ogg.find("OggS", 4);
  ASSERT_NE(second, std::string::npos);
  std::string changed = ogg;
  // A byte of the comment header, as the fuzzer found it: the page no longer matches its checksum.
  changed[second + 40] ^= 0x55;
  // Three kinds of damage: the file ends after its first page, a byte in the second page is
  // changed, or the file ends 27 bytes into that page, right after the fixed part of a page
  // header.
  for (const std::string& bad : {ogg.substr(0, second), changed, ogg.substr(0, second + 27)}) {
    // Under the address sanitizer, the library's leak of a failed open shows at exit.
    EXPECT_THROW(AudioClip::Decode(bad), AudioError);
  }
}

TEST(DecodingThreaded, ADamagedFileHoldsUpNoOtherDecode) {
  const std::string good = WavOf(*SteadyClip(0.25f, 2));
  // A future from a packaged task does not wait in its destructor, as one from `std::async` would,
  // so a stuck decode cannot hold the test at its end.
  std::vector<std::future<bool>> decodes;
  for (int i = 0; i < 4; ++i) {
    // Even turns get the damaged file and odd ones the good. The task captures a copy, so the
    // thread does not depend on this loop's variables.
    const std::string& bytes = i % 2 == 0 ? DamagedWav() : good;
    std::packaged_task<bool()> task([bytes] {
      try {
        return AudioClip::Decode(bytes) != nullptr;
      } catch (const AudioError&) {
        return false;
      }
    });
    // Has to come before the move below, which leaves `task` empty.
    decodes.push_back(task.get_future());
    // Detached, so that a decode that never ends fails the test instead of hanging it.
    std::thread(std::move(task)).detach();
  }
  for (size_t i = 0; i < decodes.size(); ++i) {
    // `get` would block without limit, so it is called only once the result is known to be ready.
    // The good decodes at 1 and 3 have to give true, and the damaged ones at 0 and 2 false.
    ASSERT_EQ(decodes[i].wait_for(std::chrono::seconds(10)), std::future_status::ready) << i;
    EXPECT_EQ(decodes[i].get(), i % 2 == 1) << i;
  }
}

}  // namespace
}  // namespace lumo
