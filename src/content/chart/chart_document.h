// The JSON document that the chart editor writes.
#pragma once

#include <string>
#include <vector>

namespace lumo::TWContentTool {

struct Note {
  int noteID = 0;
  int LPB = 0;
  int num = 0;
  /// The line that the note is on.
  int block = 0;
  int type = 0;
  /// The track's name.
  std::string name;
  /// In seconds from the song's start.
  float timeAppear = 0;
  /// A chart event; empty for none.
  std::string param;
  /// The points of a hold.
  std::vector<Note> notes;

  void Fields(auto& field) {
    field("noteID", noteID);
    field("LPB", LPB);
    field("num", num);
    field("block", block);
    field("type", type);
    field("name", name);
    field("timeAppear", timeAppear);
    field("param", param);
    field("notes", notes);
  }
};

struct ContentRawData {
  std::string name;
  int maxBlock = 0;
  float BPM = 0;
  float LPB = 0;
  int offset = 0;
  std::vector<Note> notes;

  void Fields(auto& field) {
    field("name", name);
    field("maxBlock", maxBlock);
    field("BPM", BPM);
    field("LPB", LPB);
    field("offset", offset);
    field("notes", notes);
  }
};

struct ContentTotalData {
  ContentRawData midiData, drumData, gameData;

  void Fields(auto& field) {
    field("midiData", midiData);
    field("drumData", drumData);
    field("gameData", gameData);
  }
};

}  // namespace lumo::TWContentTool
