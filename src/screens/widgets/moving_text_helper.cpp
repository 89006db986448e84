/*
 * Rolls two copies of a name to the left, one text width apart. Setting a name measures it, places
 * the copies and decides whether it has to roll; for a name that fits its frame the second copy is
 * hidden and nothing moves.
 */
#include "screens/widgets/moving_text_helper.h"

#include "engine/object/scene_object.h"

namespace lumo {

void MovingTextHelper::SetSongNameAndInit(std::string name) {
  songName = std::move(name);
  text1->SetText(songName);
  text2->SetText(songName);
  textWidth = text1->PreferredWidth();
  v2Text1 = {0, 0};
  v2Text2 = {textWidth, 0};
  PlaceTexts();
  CheckNeedScroll();
  bInitDone = true;
}

void MovingTextHelper::CheckNeedScroll() {
  bNeedScroll = textWidth > ui::RectTransform::Of(Object()).SizeDelta().x;
  text1->Object().SetActive(true);
  text2->Object().SetActive(bNeedScroll);
}

void MovingTextHelper::UpdateMovingText() {
  v2Text1.x -= 1;
  v2Text2.x -= 1;
  PlaceTexts();
}

void MovingTextHelper::UpdateRollText() {
  for (Vec2* position : {&v2Text1, &v2Text2}) {
    // With a width of 200, a copy that steps from -200 to -201 goes back to 200, behind the other
    // one.
    if (position->x < -textWidth) position->x = textWidth;
  }
  PlaceTexts();
}

void MovingTextHelper::OnFrame() {
  if (!bInitDone || !bNeedScroll) return;
  UpdateMovingText();
  UpdateRollText();
}

void MovingTextHelper::PlaceTexts() {
  text1->GetRect().SetAnchoredPosition(v2Text1);
  text2->GetRect().SetAnchoredPosition(v2Text2);
}

}  // namespace lumo
