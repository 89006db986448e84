/*
 * Runs the game as a command-line session: flags fill one options object, which is moved into a
 * Driver, and each non-blank line of standard input then runs as a command whose result goes to
 * standard output. Flag parsers report bad values by throwing, and main turns a std::exception
 * into one message and exit code 1. Recorded audio, if asked for, is written after the last
 * command and before the driver is told to quit.
 */
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/wav.h"
#include "engine/core/text.h"
#include "engine/io/files.h"

namespace lumo {
namespace {

DateTime ParseNow(const std::string& value) {
  const std::optional<DateTime> now = DateTime::Parse(value);
  if (!now) throw DriveError("--now wants a time such as 2027-03-01T09:00:00");
  return *now;
}

SafeInsets ParseSafeArea(const std::string& value) {
  const std::vector<std::string_view> sides = text::Split(value, ',');
  // A field that does not parse becomes -1, so the test for negatives catches it too. The count
  // test refuses "40", where front and back are the same field, and "1,2,3".
  const SafeInsets insets{text::Parse<int>(sides.front()).value_or(-1),
                          text::Parse<int>(sides.back()).value_or(-1)};
  if (sides.size() != 2 || insets.top < 0 || insets.bottom < 0) {
    throw DriveError("--safe-area wants TOP,BOTTOM in pixels");
  }
  return insets;
}

std::pair<std::string, std::string> ParsePreference(const std::string& value) {
  // Only the first equals sign splits, so "a=b=c" stores "b=c" under "a". The text may be empty,
  // the key may not.
  const size_t equals = value.find('=');
  if (equals == 0 || equals == value.npos) throw DriveError("--pref wants KEY=TEXT");
  return {value.substr(0, equals), value.substr(equals + 1)};
}

void DeclareFlags(CLI::App& flags, DriveOptions& options) {
  static const std::map<std::string, Platform> kPlatforms{{"android", Platform::Android},
                                                          {"ios", Platform::IOS},
                                                          {"other", Platform::Other},
                                                          {"editor", Platform::Editor}};
  // The callbacks below refer to options and run only when the flags are parsed, so options must
  // outlive that parse.
  HostOptions& host = options.host;
  const auto add = [&](const char* name, const char* help, auto take) {
    return flags.add_option_function<std::string>(name, take, help);
  };
  flags.add_option("--data-dir", host.dataDir, "The data folder (a new temporary one)");
  flags.add_option("--assets", host.assetsDir, "The built assets (beside the program)");
  flags.add_flag("--offline", host.offline, "Behave as though there were no network");
  flags.add_flag("--verbose", host.verbose, "Copy the log to standard error");
  flags.add_option("--fps", options.fps, "Frames a second (60)")->check(CLI::Range(1, 10000));
  flags.add_option("--seed", options.seed, "The random seed (1)");
  add("--size", "WIDTHxHEIGHT (540x960)",
      [&](const std::string& value) { host.size = HostOptions::ParseSize(value); });
  add("--safe-area", "TOP,BOTTOM: the pixels under a notch and a home bar",
      [&](const std::string& value) { host.safeArea = ParseSafeArea(value); });
  add("--now", "The local time at launch (2027-03-01T09:00:00)",
      [&](const std::string& value) { options.now = ParseNow(value); });
  add("--platform", "The platform reported to the game (android)", [&](const std::string& value) {
    host.platform = kPlatforms.at(value);
  })->check(CLI::IsMember(kPlatforms));
  add("--ads", "Whether the ad services have ads (fill)", [&](const std::string& value) {
    options.adsFill = value == "fill";
  })->check(CLI::IsMember({"fill", "none"}));
  // trigger_on_parse runs the callback at each occurrence, so every repeated flag appends its own
  // pair.
  add("--pref", "KEY=TEXT: a preference stored before launch; repeatable",
      [&](const std::string& value) { options.preferences.push_back(ParsePreference(value)); })
      ->trigger_on_parse();
}

void Drive(DriveOptions options, const std::filesystem::path& audioFile) {
  options.recordAudio = !audioFile.empty();
  Driver driver(std::move(options));
  for (std::string line; std::getline(std::cin, line);) {
    if (text::Trim(line).empty()) continue;
    // The flush in endl lets a program at the other end of a pipe see each result before it sends
    // the next line.
    std::cout << RunCommand(driver, line).Dump() << std::endl;
    // Tested after the command has run, so quit gets its result printed too.
    if (text::Trim(line) == "quit") break;
  }
  if (!audioFile.empty() &&
      !files::Write(std::filesystem::absolute(audioFile), EncodeMixerWav(driver.Audio()))) {
    throw DriveError("cannot write " + audioFile.string());
  }
  if (!driver.Quit()) throw DriveError("the preferences could not be saved");
}

}  // namespace
}  // namespace lumo

int main(int argc, char** argv) try {
  lumo::DriveOptions options;
  std::filesystem::path audioFile;
  CLI::App flags("Runs Lumo without a window, by commands on standard input.", "lumo-drive");
  lumo::DeclareFlags(flags, options);
  flags.add_option("--audio-out", audioFile, "A WAV file for the mixer's output");
  try {
    flags.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request such as --help arrives here, prints its text and gives code 0; real parse errors
    // pass to the outer handler.
    return flags.exit(request);
  }
  lumo::Drive(std::move(options), audioFile);
} catch (const std::exception& error) {
  std::fprintf(stderr, "lumo-drive: %s\n", error.what());
  return 1;
}
