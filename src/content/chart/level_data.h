// The chart of the level being played: its notes in order of time, and their totals.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/chart/chart_document.h"
#include "gameplay/play_enums.h"

namespace lumo {

class LevelData {
 public:
  /// A note becomes one scoring object for each started tick of its length.
  static constexpr float kTickSeconds = 0.1f;

  struct NoteData {
    /// Line7 to Line10 are the opponent's lanes, and Line11 to Line14 the player's.
    enum class Line {
      Line1,
      Line2,
      Line3,
      Line4,
      Line5,
      Line6,
      Line7,
      Line8,
      Line9,
      Line10,
      Line11,
      Line12,
      Line13,
      Line14,
      Count
    };
    enum class Type { Short, Long };

    NoteData() = default;
    NoteData(float time, Line location, std::vector<TWContentTool::Note> notes, int num,
             std::string param, Type type, float duration);
    NoteData(float time, Line location, Type type, std::vector<int> soundEffectID, float duration);

    /// The number of scoring objects.
    int Ticks() const;

    float timeAppear = 0;
    Line location = Line::Line1;
    Type type = Type::Short;
    float duration = 0;
    std::vector<int> soundEffectID;
    int noteID = 0;
    std::vector<TWContentTool::Note> notes;
    std::string param;
    int num = 0;
    NoteType noteType = NoteType::UNKNOWN;
    ScoreTier scoreTier = ScoreTier::SHIT;
  };

  /// A chart event.
  struct ParamData {
    float timeAppear = 0;
    std::string param;
  };

  /// Asks the song asset loader for a chart.
  struct RequestData {
    std::string midiPath;
    int version = 0;
    /// Names the cache file.
    int64_t ID = 0;
    /// A web URL, or a path under the streaming folder.
    std::string configPath;
    std::string visualConfigPath;
    bool isManualGamemode = false;
    std::string injectedData;
  };

  // What the block-pattern reader fills.
  enum class Location { A1, A2, A3, A4, B1, B2, B3, B4, C1, C2, C3, C4, D1, D2, D3, D4, ERROR };
  enum class Color { Red, Blue, None };
  enum class Direction { None, DownLeft, Down, DownRight, Left, Any, Right, UpLeft, Up, UpRight };
  struct ConfigData {
    int noteID = 0;
    int totalBlocks = 0;
    std::vector<Location> locations;
    std::vector<Color> colors;
    std::vector<Direction> directions;

    static bool IsDiagonal(Direction direction);
  };

  enum class Semitone {
    C5 = 72,
    C5_SHARP,
    D5,
    D5_SHARP,
    E5,
    F5,
    F5_SHARP,
    G5,
    G5_SHARP,
    A5,
    A5_SHARP,
    B5,
    C6
  };

  /// Is told whether the chart could be used.
  using Callback = std::function<void(bool)>;

  /// Builds the chart and calls back before it returns. A document that cannot be used leaves no
  /// notes, and the reason in `error`.
  void CreateLevelFromJsonOnly(std::string_view jsonData, const Callback& callback = {});
  void GetAllNotesFromString(std::string_view dataString, const Callback& callback = {});

  static int GetTotalEnemyNotes(const std::vector<NoteData>& notes);
  static int GetTotalPlayerNotes(const std::vector<NoteData>& notes);
  /// Four fifths of what a full combo of SICK hits gives.
  static float GetMaxScore(int i_totalNotes);

  std::vector<NoteData> noteList;
  float endOfSongTime = 0;
  int totalPlayerNotes = 0;
  int totalEnemyNotes = 0;
  float maxScoreLevel = 0;
  float offset = 0;
  std::optional<RequestData> requestData;
  int bpm = 0, lpb = 0;
  std::vector<ParamData> param;
  std::string error;
  std::vector<NoteData> ballList_backup;
  std::vector<float> timeChangeColorList_backup;

 private:
  void ReadNotes(std::vector<TWContentTool::Note> notes);
  void Build(TWContentTool::ContentRawData track);
};

}  // namespace lumo
