// The main menu and its list rows.
#pragma once

namespace lumo {

class SceneObject;

void BuildMainMenu(SceneObject& root);

}  // namespace lumo
