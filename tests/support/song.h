// Plays a chart of the test's own in the real scene, with real touches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/host/input.h"
#include "gameplay/play_enums.h"
#include "support/temp_dir.h"

namespace lumo {

class SceneObject;
class UIGameplay;
struct LumoUserData;

struct ChartNote {
  int line;
  double time;
  /// 0 for a short note.
  double length = 0;
  std::string param;
};

inline ChartNote Tap(LaneKey lane, double time, double length = 0) {
  return {13 - static_cast<int>(lane), time, length};
}
inline ChartNote OpponentTap(LaneKey lane, double time) {
  return {9 - static_cast<int>(lane), time};
}

/// The chart document of those notes, all on the game's track.
std::string ChartText(const std::vector<ChartNote>& notes);

struct SongOptions {
  /// 1 to 3, for the speeds 16, 20 and 24.
  int difficulty = 2;
  int fps = 60;
  bool firstPlay = false;
  bool autoplay = false;
  /// Whether the ad networks have ads. Without them no ad interrupts the song or its results.
  bool adsFill = false;
  /// A file's bytes, in place of a second of silence, or of the chart made from the notes.
  std::optional<std::string> audio, chart;
  /// Data tables of the test's own, by file name ("skins.csv"), in place of the shipped ones.
  std::map<std::string, std::string> tables;
  /// The display's size in pixels; the design size when unset.
  std::optional<glm::ivec2> size;
  /// Changes the launched game, before its first frame.
  std::function<void()> prepare;
  /// False stops once loading has begun.
  bool start = true;
};

/// The chart takes the tutorial's place. The test fails on any fault, and on any frame that leaves
/// a falling note away from (its time - clock) x speed.
class Song {
 public:
  explicit Song(std::vector<ChartNote> notes, SongOptions options = {});
  ~Song();

  void Frame(double seconds);
  void Step(double seconds);
  /// Runs frames until `holds`, and says whether it came to within the time.
  bool StepUntil(const std::function<bool()>& holds, double seconds = 30);
  /// Runs until the main menu shows, and closes the daily reward that a new day opens over it.
  bool ReachMenu(double seconds = 30);
  /// Stops one frame short of the frame nearest to that clock time.
  void RunTo(double time);
  /// Taps through the first play's prompt, and sits out the count-in.
  void Start();
  /// Quits, which saves the record, and launches the game again on the same folders, with the
  /// device's clock that much later. A killed run ends with no quit.
  void Relaunch(double secondsLater = 0, Driver::Exit exit = Driver::Exit::Quit);

  void Press(LaneKey lane);
  void Release(LaneKey lane);
  void TapAt(LaneKey lane, double time);
  /// Presses each of the player's notes on time, and holds it to its end.
  void PlayPerfectly();
  void Click(std::string_view button);
  /// Touches the object where it shows, and lets go.
  void Touch(SceneObject* object);
  /// Taps a start button ("EditorBinding_PlayBtn", ...) on the menu's card of that song.
  void PressOnCard(std::string_view title, std::string_view button);
  /// Typed into the focused field, in the next frame.
  void Type(std::string_view text);

  static double Clock();
  static bool IsShown(int screen);
  /// Whether a text on the screen reads exactly so.
  static bool Shows(std::string_view text);
  static UIGameplay& Hud();
  static LumoUserData& Record();
  HeadlessHost& GetHost() { return m_driver->GetHost(); }
  std::filesystem::path DataFile(const std::string& name) const { return m_folder / "data" / name; }

  /// Every judgement of the player's, in order.
  std::vector<ScoreTier> tiers;
  /// Runs after every frame.
  std::function<void()> onFrame;

 private:
  void WriteAssets(const SongOptions& options) const;
  void CheckFrame();

  TempDir m_folder;
  std::vector<ChartNote> m_notes;
  double m_frameLength;
  std::optional<Driver> m_driver;
  Tracked m_listener;
};

}  // namespace lumo
