// A marquee: two copies of a song's name that roll past when it is too long for its frame.
#pragma once

#include <string>

#include "engine/ui/text.h"

namespace lumo {

class MovingTextHelper : public Component {
 public:
  Ref<ui::Text> text1, text2;
  float offSetBetween2Text = 50;

  void SetSongNameAndInit(std::string name);
  void CheckNeedScroll();
  void UpdateMovingText();
  void UpdateRollText();

  void OnFrame() override;

 private:
  void PlaceTexts();

  std::string songName;
  float textWidth = 0;
  Vec2 v2Text1{0}, v2Text2{0};
  bool bNeedScroll = false;
  bool bInitDone = false;
};

}  // namespace lumo
