// The pictures and places of the characters, backgrounds and arrow skins.
#pragma once

#include <memory>

#include "content/asset_tables.h"

namespace lumo::stage {

std::shared_ptr<CharacterConfigCollection> MakeCharacterTable();
std::shared_ptr<BackgroundConfigCollection> MakeBackgroundTable();
std::shared_ptr<SkinArrowDataCollection> MakeArrowSkinTable();

}  // namespace lumo::stage
