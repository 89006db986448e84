/*
 * Finds the avatar for the player's current skin and the given mood in the level manager's
 * character config, and puts it on an image.
 */
#include "screens/widgets/worn_face.h"

#include "app/t_system.h"
#include "content/asset_tables.h"
#include "engine/ui/image.h"
#include "gameplay/level_manager.h"

namespace lumo::worn_face {

void Show(ui::Image& image, Mood mood) {
  const Ref<LevelManager> levels = LevelManager::Instance();
  // Without the config there is nowhere to look the skin up, so the image keeps its sprite.
  if (!levels || !levels->characterConfig) return;
  const std::string& skin = TSystem::instance()->lumoUserData->currentBFSkinID;
  const CharacterConfigCollection& characters = *levels->characterConfig;
  const SpritePtr face = mood == Mood::Worried ? characters.GetCharacterWorriedAvatar(skin)
                                               : characters.GetCharacterAvatar(skin);
  if (face) image.sprite = face;
}

}  // namespace lumo::worn_face
