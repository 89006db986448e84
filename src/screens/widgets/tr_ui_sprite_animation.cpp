/*
 * Steps an image through its sprites in a routine that waits before each one, the first included.
 */
#include "screens/widgets/tr_ui_sprite_animation.h"

namespace lumo {

void TR_UISpriteAnimation::PlayUIAnim() {
  m_routine.Stop();
  m_isDone = false;
  m_indexSprite = 0;
  m_routine = StartRoutine(ShowFrames());
}

void TR_UISpriteAnimation::StopUIAnim() {
  m_isDone = true;
  m_routine.Stop();
}

Routine TR_UISpriteAnimation::ShowFrames() {
  while (!m_isDone) {
    co_await EndOfFrame();
    co_await Seconds(m_delayBetweenFrame);
    // Wrapping comes before the end test: in a looping list of 3, index 3 becomes 0 and plays on,
    // while an empty list still ends the routine.
    if (m_isLoop && m_indexSprite >= std::ssize(m_spriteArray)) m_indexSprite = 0;
    m_isDone = m_indexSprite >= std::ssize(m_spriteArray);
    if (!m_isDone) m_image->sprite = m_spriteArray[m_indexSprite++];
  }
}

}  // namespace lumo
