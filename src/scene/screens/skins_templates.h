// The skins shop.
#pragma once

namespace lumo {

class SceneObject;

void BuildSkins(SceneObject& root);

}  // namespace lumo
