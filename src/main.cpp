/*
 * Turns the command line into HostOptions, then hands them to a WindowHost that loads the scene,
 * runs it and quits. Parsing comes before the host is made, so a help or version request ends
 * without one.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/host/window_host.h"
#include "scene/game_scene.h"

// The try block spans the whole body, so a std::exception from loading, running or quitting
// becomes a line on stderr and exit status 1.
int main(int argc, char** argv) try {
  using namespace lumo;

  HostOptions options;
  CLI::App flags(
      "A rhythm battle at a lantern festival. Play with the arrow keys, D F J K or touch.", "lumo");
  flags.add_option("--data-dir", options.dataDir, "Where progress is kept ($XDG_DATA_HOME/lumo)");
  flags.add_option("--assets", options.assetsDir, "The built assets (beside the program)");
  flags.add_option_function<std::string>(
      "--size", [&](const std::string& size) { options.size = HostOptions::ParseSize(size); },
      "The window's size (540x960)");
  flags.add_flag("--offline", options.offline, "Behave as though there were no network");
  flags.add_flag("--verbose", options.verbose, "Copy the log to the terminal");
  flags.set_version_flag("--version", "lumo " + Application::Version());
  try {
    // Help and version requests leave parse as CLI::Success. Real parse errors are not caught here
    // and reach the handler below.
    flags.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return flags.exit(request);
  }

  WindowHost host(options);
  host.Load(BuildGameScene);
  host.Run();
  if (!host.Quit()) throw std::runtime_error("progress could not be saved; lumo.log says why");
} catch (const std::exception& error) {
  std::fprintf(stderr, "lumo: %s\n", error.what());
  return 1;
}
