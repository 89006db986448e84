// The pictures and places of the characters, backgrounds and arrow skins.
#pragma once

#include <memory>

#include "content/asset_tables.h"
#include "scene/stage/stage_scenery.h"

namespace lumo::stage {

std::shared_ptr<CharacterConfigCollection> MakeCharacterTable();
std::shared_ptr<BackgroundConfigCollection> MakeBackgroundTable();
std::shared_ptr<SkinArrowDataCollection> MakeArrowSkinTable();
/// The far layer and the lights of each stage.
std::vector<StageLook> MakeStageLooks();

}  // namespace lumo::stage
