// Owns the stage's three anchors, and stands a fresh copy of a character on each.
#pragma once

#include "engine/object/component.h"
#include "engine/object/template.h"
#include "gameplay/play_enums.h"

namespace lumo {

class TR_CharacterController;

/// An empty template hides the anchor, and gives null.
class CharAnimController : public Component {
 public:
  Ref<SceneObject> m_posPlayer, m_posEnemy, m_posMiddleCharacter;

  TR_CharacterController* CreateCharacter(CharacterType type, const Template& character);
  TR_CharacterController* CreatePlayer(const Template& character) {
    return Place(*m_posPlayer, character);
  }
  TR_CharacterController* CreateEnemy(const Template& character) {
    return Place(*m_posEnemy, character);
  }
  TR_CharacterController* CreateMiddleCharacter(const Template& character) {
    return Place(*m_posMiddleCharacter, character);
  }

 private:
  static TR_CharacterController* Place(SceneObject& anchor, const Template& character);
};

}  // namespace lumo
