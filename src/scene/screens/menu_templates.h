// The main menu and the screens that open from it.
#pragma once

#include "engine/animation/animation_clip.h"

namespace lumo {

class SceneObject;

void BuildMainMenu(SceneObject& root);
void BuildLuckyWheel(SceneObject& root);
void BuildDailyReward(SceneObject& root);
void BuildPvP(SceneObject& root);
/// The lobby's opening, which its handler plays.
ClipPtr PvPOpeningClip();

}  // namespace lumo
