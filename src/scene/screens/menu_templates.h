// The main menu and the screens that open from it.
#pragma once

namespace lumo {

class SceneObject;

void BuildMainMenu(SceneObject& root);
void BuildLuckyWheel(SceneObject& root);
void BuildDailyReward(SceneObject& root);
void BuildPvP(SceneObject& root);

}  // namespace lumo
