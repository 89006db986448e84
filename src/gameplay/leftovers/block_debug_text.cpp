/*
 * Shows a number through up to three digit renderers, packed to the left, and switches itself off
 * on enabling unless the content tool is on.
 */
#include "gameplay/leftovers/block_debug_text.h"

#include "content/tools/content_tool_manager.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace lumo {

void BlockDebugText::OnEnable() {
  const Ref<ContentToolSettings> tool = ContentToolSettings::Instance();
  if (!tool || !tool->isEnableContentTool) Object().SetActive(false);
}

void BlockDebugText::SetNumber(int number) {
  if (!Object().IsActive()) return;
  // A negative number shows its magnitude.
  const int value = number < 0 ? -(number % 1000) : number % 1000;
  // 1205 is cut to 205 and shows 2, 0, 5; -42 shows 4, 2. The remainder is taken before the sign
  // is turned, so even the lowest int cannot overflow.
  const int ones = value % 10, tens = value / 10 % 10, hundreds = value / 100;
  // -1 marks a place to hide.
  std::array<int, 3> shown{-1, -1, -1};
  if (hundreds != 0) {
    shown = {hundreds, tens, ones};
  } else if (tens != 0) {
    shown = {tens, ones, -1};
  } else {
    shown = {ones, -1, -1};
  }
  for (size_t place = 0; place < digits.size(); ++place) {
    if (!digits[place]) continue;
    const bool visible = shown[place] >= 0;
    digits[place]->Object().SetActive(visible);
    if (visible)
      digits[place]->sprite = Sprites::Find(spriteAtlas + "/" + std::to_string(shown[place]));
  }
}

}  // namespace lumo
