/*
 * Replaces the character on one of three anchors: the type picks the anchor, and Place clears it
 * and stands a new copy of the template there.
 */
#include "gameplay/char_anim_controller.h"

#include "engine/object/scene_object.h"
#include "gameplay/tr_character_controller.h"

namespace lumo {

TR_CharacterController* CharAnimController::CreateCharacter(CharacterType type,
                                                            const Template& character) {
  if (type == CharacterType::Player) return CreatePlayer(character);
  if (type == CharacterType::Enemy) return CreateEnemy(character);
  return type == CharacterType::MiddleCharacter ? CreateMiddleCharacter(character) : nullptr;
}

TR_CharacterController* CharAnimController::Place(SceneObject& anchor, const Template& character) {
  anchor.SetActive(static_cast<bool>(character));
  // Returns before the clean-up, so an old copy stays under the hidden anchor until a real
  // template replaces it.
  if (!character) return nullptr;
  // At once, so that the two are never drawn together.
  for (SceneObject* previous : std::vector(anchor.Children())) previous->DestroyNow();
  return character.Instantiate(&anchor).Get<TR_CharacterController>();
}

}  // namespace lumo
