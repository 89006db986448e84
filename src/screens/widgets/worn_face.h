// The face of the character that the player wears now, for the screens that show the player.
#pragma once

namespace lumo {

namespace ui {
class Image;
}  // namespace ui

namespace worn_face {

enum class Mood { Happy, Worried };

/// Puts the worn skin's face on the image. A skin without that face leaves the image as it was.
void Show(ui::Image& image, Mood mood = Mood::Happy);

}  // namespace worn_face
}  // namespace lumo
