/*
 * Makes the tables of characters, backgrounds and arrow skins, and the looks of the stages, by
 * forming asset paths from short names and getting their sprites. A background record and a stage
 * look are tied by their sprite alone: both ask for the same path under stages, and StageScenery
 * searches the looks for the sprite on show. A stage named differently in the two places would
 * appear without its far layer and lights.
 */
#include "scene/stage/stage_content.h"

#include "gameplay/icon_character_controller.h"
#include "scene/kit/kit.h"
#include "scene/stage/lanes.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo::stage {
namespace {

// Both pictures hang from the head, so that the beat moves whichever of them is showing.
void BuildIcon(ui::Node root, const std::string& art) {
  const ui::Node head = root.Child("Head");
  auto& mood = root.Add<tr_StateVisualToggle>();
  mood.m_on = kit::Picture(head, art + "/icon").Size(72);
  mood.m_off = kit::Picture(head, art + "/icon_worried").Size(72);
  mood.m_resetOnAwake = mood.m_defaultValue = true;

  auto& animator = root.Add<Animator>();
  const Curve beat{{0, 1.12f}, {0.25f, 1, Ease::OutQuad}};
  // The clip finds its target by the name Head, so the child must keep that name. Each half-second
  // round starts at 1.12 times the size, is back to 1 at 0.25 s and rests for the other half.
  animator.states = {{"Beat", MakeClip({0.5f, true, {{"Head", Property::Scale, beat}}})}};
  root.Add<IconCharacterController>().m_iconAnim = animator;
}

// The name is also the folder of the pictures, so it must match the assets. The template's lambda
// copies the path, because it can run after this function has returned.
CharacterConfig Character(Characters id, const std::string& name) {
  const std::string art = "characters/" + name;
  return {id, Template("Icon", [art](SceneObject& root) { BuildIcon(root, art); }),
          Sprites::Get(art + "/icon"), Sprites::Get(art + "/icon_worried"), name};
}

SkinArrowConfig ArrowSkin(Arrows id, const std::string& folder) {
  // In the folder arrow, the kind note and the name up give play/arrow/note_up.
  const auto art = [&](std::string_view kind, std::string_view name) {
    return Sprites::Get(fmt::format("play/{}/{}_{}", folder, kind, name));
  };
  // Pressed comes first and rest second, and BuildReceptor reads them by those positions.
  const auto receptor = [&](std::string_view name) {
    return std::vector{art("pressed", name), art("rest", name)};
  };
  // The receptors are given by position, in the order down, left, right, up, which is not the
  // lanes' order of left, down, up, right.
  SkinArrowConfig skin{
      id, art("note", "up"), receptor("down"), receptor("left"), receptor("right"), receptor("up")};
  // A chart counts its lanes from the right: the opponent's four, then the player's.
  for (int i = 7; i >= 0; --i) skin.notes.push_back(art("note", kLanes[i % 4].name));
  // The tails run from the right too, but once: right, up, down and left at 0 to 3, then the
  // opponent's at 4 and the held one at 5.
  for (int i = 3; i >= 0; --i) skin.tails.push_back(art("tail", kLanes[i].name));
  skin.tails.push_back(art("tail", "opponent"));
  skin.tails.push_back(art("tail", "held"));
  return skin;
}

/// Lanterns along a string, in turn of colour, every other one answering on the off-beat.
std::vector<StageLight> LanternString(std::initializer_list<Vec2> points,
                                      std::initializer_list<Color> colors, float size = 90) {
  std::vector<StageLight> lights;
  for (const Vec2 point : points) {
    // The number of lanterns so far is this one's index. With two colours, the third (index 2)
    // takes the first colour at phase 0, and the fourth the second colour at phase 0.5. The list
    // of colours must not be empty, since the index is divided by its size.
    const size_t i = lights.size();
    lights.push_back({point, size, std::data(colors)[i % colors.size()], i % 2 ? 0.5f : 0});
  }
  return lights;
}

StageLook Look(std::string_view art, std::vector<StageLight> lights) {
  return {Sprites::Get(fmt::format("stages/{}", art)),
          Sprites::Get(fmt::format("stages/{}_far", art)), std::move(lights)};
}

}  // namespace

std::vector<StageLook> MakeStageLooks() {
  using namespace kit;
  // Two strings, each with its own turn of colours and beat: the sixth lantern starts again at
  // phase 0, where one long string would have given it 0.5.
  std::vector<StageLight> rooftops =
      LanternString({{-130, 300}, {-40, 318}, {50, 328}, {140, 318}, {230, 300}}, {kRose, kGold});
  std::ranges::move(
      LanternString({{320, 300}, {410, 318}, {500, 328}, {590, 318}, {680, 300}}, {kSky, kRose}),
      std::back_inserter(rooftops));
  return {
      Look("pier", LanternString({{-140, 208},
                                  {-56, 188},
                                  {30, 176},
                                  {110, 190},
                                  {190, 198},
                                  {270, 201},
                                  {350, 198},
                                  {430, 190},
                                  {510, 176},
                                  {596, 188},
                                  {680, 208}},
                                 {kRose, kAmber, kGold})),
      Look("marsh", LanternString({{-120, 250},
                                   {-30, 236},
                                   {60, 228},
                                   {150, 236},
                                   {240, 244},
                                   {330, 244},
                                   {420, 236},
                                   {510, 228},
                                   {600, 236},
                                   {690, 250}},
                                  {kLime, kGold, kAmber})),
      Look("rooftops", std::move(rooftops)),
      // The crystals glow in slow turns across the beat.
      Look("grotto", {{{10, 447}, 200, kSky, 0},
                      {{190, 416}, 140, kRose, 0.25f},
                      {{360, 422}, 140, kLime, 0.5f},
                      {{540, 447}, 200, kSky, 0.75f}}),
  };
}

std::shared_ptr<CharacterConfigCollection> MakeCharacterTable() {
  auto table = std::make_shared<CharacterConfigCollection>();
  table->records = {Character(Characters::BF, "bf"),
                    Character(Characters::GF, "gf"),
                    Character(Characters::BFEmber, "bf_ember"),
                    Character(Characters::BFFrost, "bf_frost"),
                    Character(Characters::GFMoon, "gf_moon"),
                    Character(Characters::Owl, "owl"),
                    Character(Characters::Frog, "frog"),
                    Character(Characters::Bat, "bat"),
                    Character(Characters::Moth, "moth"),
                    Character(Characters::Catfish, "catfish"),
                    Character(Characters::Spider, "spider")};
  return table;
}

std::shared_ptr<BackgroundConfigCollection> MakeBackgroundTable() {
  auto table = std::make_shared<BackgroundConfigCollection>();
  // Every stage keeps its floor at one height, so that the characters stand on it.
  const auto stage = [](Backgrounds id, std::string_view art) {
    // The first two places mirror each other, 6.2 to either side of the centre, and the third is
    // in the middle and higher up.
    return BackgroundConfig{
        id, Sprites::Get(fmt::format("stages/{}", art)), {-6.2f, 10.7f}, {6.2f, 10.7f}, {0, 18.1f}};
  };
  table->records = {stage(Backgrounds::Pier, "pier"), stage(Backgrounds::Marsh, "marsh"),
                    stage(Backgrounds::Rooftops, "rooftops"), stage(Backgrounds::Grotto, "grotto")};
  return table;
}

// BuildLanes dresses the receptors and the note template with the first record, so the table must
// not be empty, and its order decides the look they are built with.
std::shared_ptr<SkinArrowDataCollection> MakeArrowSkinTable() {
  auto table = std::make_shared<SkinArrowDataCollection>();
  table->records = {ArrowSkin(Arrows::Arrow, "arrow"), ArrowSkin(Arrows::Arrow01, "arrow01"),
                    ArrowSkin(Arrows::Arrow02, "arrow02")};
  return table;
}

}  // namespace lumo::stage
