/*
 * Keeps the last time the view moved at 50 or faster, and clears the mark once over 0.15 seconds
 * have passed since.
 */
#include "screens/layout/ui_genre_tab_scroll_rect_control.h"

#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/ui/scroll_view.h"

namespace lumo {
namespace {

constexpr float kMovingSpeed = 50;
constexpr double kSettleTime = 0.15;

}  // namespace

void UIGenreTabScrollRectControl::OnFrame() {
  if (glm::length(scrollRect->velocity) >= kMovingSpeed) {
    timeCount = Time::Real();
  } else if (mouseUpEvent && Time::Real() - timeCount > kSettleTime) {
    mouseUpEvent = false;
  }
  // Read last, so a new release stays marked until the next frame.
  if (Input::PointerReleased()) mouseUpEvent = true;
  if (Input::PointerPressed()) mouseUpEvent = false;
}

}  // namespace lumo
