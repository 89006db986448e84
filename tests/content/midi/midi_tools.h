// Runs the MIDI command-line tools that the content tests compare the reader against.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace lumo {

/// What the command wrote; fails the test when it does not succeed.
inline std::string RunTool(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return out;
  }
  char buffer[4096];
  while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return out;
}

/// The MIDI file that abc2midi makes of a tune.
inline std::string MidiFromAbc(const TempDir& dir, std::string_view abc) {
  const auto score = dir.Write("tune.abc", abc);
  RunTool(fmt::format("abc2midi '{}' -o '{}'", score.string(), (dir / "tune.mid").string()));
  return dir.Read("tune.mid");
}

/// The MIDI file that csvmidi makes of a listing.
inline std::string MidiFromCsv(const TempDir& dir, std::string_view csv) {
  const auto listing = dir.Write("listing.csv", csv);
  RunTool(fmt::format("csvmidi '{}' '{}'", listing.string(), (dir / "listing.mid").string()));
  return dir.Read("listing.mid");
}

/// midicsv's listing of a MIDI file.
inline std::string CsvFromMidi(const TempDir& dir, std::string_view midi) {
  const auto file = dir.Write("listed.mid", midi);
  return RunTool(fmt::format("midicsv '{}'", file.string()));
}

}  // namespace lumo
