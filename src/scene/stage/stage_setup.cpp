/*
 * Builds the play scene in code: managers, cameras, scenery, receptors, note pool, lane effects
 * and skin previews, joined by setting the references that the components hold to each other.
 * BuildStage runs the other builders, and its order matters, since later steps read what earlier
 * ones have set. The scenery fills in fields of the level manager and the effect controller, the
 * lanes need the skin table and the play camera, and the dressing needs the scenery and that
 * camera.
 */
#include "scene/stage/stage_setup.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/io/settings.h"
#include "engine/object/collider.h"
#include "engine/object/object_pool.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "gameplay/auto_detect_latency.h"
#include "gameplay/char_anim_controller.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_generator.h"
#include "gameplay/level_manager.h"
#include "gameplay/platform_controller.h"
#include "gameplay/player.h"
#include "gameplay/tr_arrow.h"
#include "gameplay/tr_arrow_controller.h"
#include "gameplay/tr_dead_line.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_pvp_manager.h"
#include "gameplay/tr_skin_manager.h"
#include "gameplay/tr_vsync_anim.h"
#include "scene/stage/lanes.h"
#include "scene/stage/note_template.h"
#include "scene/stage/props.h"
#include "scene/stage/stage_content.h"
#include "scene/stage/stage_dressing.h"
#include "scene/stage/stage_scenery.h"
#include "screens/widgets/tr_state_visual_toggle.h"
#include "services/character_catalogue.h"

namespace lumo {
namespace {

using namespace stage;

// Both full-screen cameras rest here. The height of 12 less the half height of 18 puts the bottom
// of the view at -6, which the stage dressing repeats as kViewBottom, so the two must change
// together.
constexpr Vec3 kViewCenter{0, 12, -10};
constexpr float kViewSize = 18;
/// Past the edges of any screen.
constexpr float kFar = 200;
constexpr int kPooledNotes = 64;

// The layer serves twice: as the mask, so that the camera draws that layer alone, and as the
// depth, which puts the play layer (2) over the scenery (1).
Camera& AddCamera(SceneObject& parent, std::string name, Layer layer, Vec3 position, float size) {
  auto& camera = Place(parent, std::move(name), position).Add<Camera>();
  camera.layerMask = LayerMask(layer);
  camera.depth = layer;
  camera.orthographicSize = size;
  camera.minAspect = 9.0f / 16;
  return camera;
}

Collider& AddTrigger(SceneObject& object, Vec3 center, Vec3 size) {
  auto& collider = object.Add<BoxCollider>();
  collider.isTrigger = true;
  collider.center = center;
  collider.size = size;
  return collider;
}

// A square of 200 units, against a view 36 high, so the wash covers the screen whatever its shape.
SpriteRenderer& AddWash(SceneObject& parent, Color color, int order) {
  SpriteRenderer& wash = AddSprite(parent, "play/solid", order);
  wash.size = Vec2(kFar);
  wash.color = color;
  return wash;
}

/// Stars that rise from a strip for as long as it is active.
SceneObject& AddRisingStars(SceneObject& parent, Vec2 position, float width, float rate,
                            Color color) {
  // Turns a burst into a stream: the count of 0 empties the burst, and the loop and the rate below
  // feed the stars instead.
  ParticleSystem& stars = AddSparks(parent, 0, 14, color);
  stars.GetTransform().SetLocalPosition({position, 0});
  stars.playOnEnable = stars.loop = true;
  stars.rate = rate;
  stars.shape = ParticleSystem::Shape::Box;
  stars.shapeSize = {width, 1};
  stars.direction = {84, 96};
  stars.drag = 0.6f;
  stars.startLifetime = {0.6f, 1.3f};
  stars.startSize = {0.25f, 0.6f};
  stars.sortingOrder = kBeamOrder;
  // Off at first. As the stars play on enable, switching the object on is all that starts them.
  stars.Object().SetActive(false);
  return stars.Object();
}

// Also fills in the camera, background, anchors and fever effects that the two controllers refer
// to, so both must exist before this is called.
void BuildScenery(SceneObject& root, LevelManager& levels, TR_EffectController& effects) {
  root.SetLayer(kSceneryLayer);
  Camera& camera = AddCamera(root, "Main Camera", kSceneryLayer, kViewCenter, kViewSize);
  camera.Object().SetTag(Camera::kMainTag);
  camera.clearColor = kit::kDeepNight;
  // One camera is shared by both, and StageScenery follows it too, so whatever moves it also
  // shifts the far layer.
  levels.m_mainCam = effects.environmentCamera = camera;

  // Gets no sprite here. StageScenery takes the first one set later as a change, and brings its
  // far layer and lights.
  levels.currentBG = Place(root, "Background", {Vec2(kViewCenter), 0}).Add<SpriteRenderer>();
  auto& scenery = root.Add<StageScenery>();
  scenery.looks = MakeStageLooks();
  scenery.background = levels.currentBG;
  scenery.camera = camera;
  // Order -1 lays the wash over the stage pictures and their lights, which use -4 to -2. It starts
  // clear.
  effects.feverModeCover = AddWash(root, kClear, -1);
  effects.feverMode = AddRisingStars(root, {0, 10}, 34, 30, kit::kGold);

  auto& anchors = root.Add<CharAnimController>();
  // The effects and the character controller hold the same three anchors, so they agree on where
  // each character stands.
  anchors.m_posEnemy = effects.posEnemy = root.AddChild("Opponent");
  anchors.m_posPlayer = effects.posPlayer = root.AddChild("Player");
  anchors.m_posMiddleCharacter = effects.posMiddleCharacter = root.AddChild("Middle");
  levels.charAnimController = anchors;
}

TR_Arrow& BuildReceptor(SceneObject& row, const Lane& lane, const SkinArrowConfig& skin) {
  SceneObject& root = Place(row, fmt::format("Receptor {}", lane.name), {lane.x, 0, 0});
  auto& arrow = root.Add<TR_Arrow>();
  arrow.typeAnim = lane.type;

  // Three depths: touches nearest the camera, then the player's notes, then those that play
  // themselves. The outer touch targets reach the screen's edges.
  const float overhang = std::abs(lane.x) > kLaneWidth ? kFar : 0;
  SceneObject& target = root.AddChild("Touch target");
  target.SetTag(TR_ArrowController::kTouchTargetTag);
  // The right lane at 6.6 gets a box 204.4 wide, shifted outwards by 100: it runs from 2.2 inside
  // the lane's centre, where the next lane's box ends, to 202.2 outside. The left lane mirrors
  // this through the sign of x, and the inner lanes keep the plain 4.4. Upwards the box ends 12
  // above the receptor.
  AddTrigger(target, {std::copysign(overhang / 2, lane.x), -10, -8},
             {kLaneWidth + overhang, 44, 0.2f});
  arrow.arrowCollider = AddTrigger(root, {0, 0, -5}, {2, 1, 1});
  // A sliver 0.01 high, just above the receptor's centre, so that a note meets it almost on the
  // line and not at the edge of a tall box.
  AddTrigger(root, {0, 0.15f, 0}, {2, 0.01f, 1});

  SpriteRenderer& pressed = AddSprite(root, skin.arrowUp[0]->name, kReceptorOrder);
  SpriteRenderer& rest = AddSprite(root, skin.arrowUp[1]->name, kReceptorOrder);
  // Hung from the pressed picture, so that the glow appears and goes with it when the toggle
  // switches.
  AddGlow(pressed.Object(), 6.6f, lane.color, kGlowOrder);
  arrow.m_arrowSkin = {pressed, rest};
  arrow.toggleArrow = root.Add<tr_StateVisualToggle>();
  arrow.toggleArrow->m_on = pressed.Object();
  arrow.toggleArrow->m_off = rest.Object();
  arrow.effectArrow = AddSparks(root, 7, 17, lane.color);
  arrow.feverEffectArrow = AddSparks(root, 14, 28, lane.color);
  return arrow;
}

void BuildLaneEffects(SceneObject& root, TR_EffectController& effects) {
  // Indexed below by the lane's TypeAnim, so this order must match the values of that enum.
  TR_EffectController::Glow* glows[] = {&effects.gradientLeftArrow, &effects.gradientDownArrow,
                                        &effects.gradientUpArrow, &effects.gradientRightArrow};
  for (const Lane& lane : kLanes) {
    AddSprite(root, "play/lane", kLaneOrder, {lane.x, -12}).size = Vec2(4.05f, 38);
    SpriteRenderer& beam = AddSprite(root, "play/beam", kBeamOrder, {lane.x, 0});
    beam.size = Vec2(4.05f, 9);
    beam.color = lane.color.WithAlpha(0);
    *glows[static_cast<int>(lane.type)] = {beam};
    // Filled in the order of kLanes: left, down, up, right.
    effects.ArrowLightnings.emplace_back(AddRisingStars(root, {lane.x, 0}, 3.6f, 9, lane.color));
  }

  SpriteRenderer& flash = AddGlow(root, 1, kit::kGold.WithAlpha(0.22f), kBeamOrder);
  // Replaces the square size from AddGlow with a wide oval that spans all four lanes, whose outer
  // edges are 17.6 apart.
  flash.size = Vec2(30, 11);
  flash.Object().SetActive(false);
  effects.sickFeverEffect = flash.Object();

  auto& miss = AddWash(root, kit::kAlert.WithAlpha(0), kLaneOrder).Object().Add<Animator>();
  const Curve fade{{0, 0.2f}, {0.3f, 0, Ease::OutQuad}};
  // A miss flashes from an alpha of 0.2 down to 0 in 0.3 s and goes on to Clear, which has no clip
  // and leaves the wash unseen.
  miss.states = {{"Clear"},
                 {"MissNote", MakeClip({0.3f, false, {{"", Property::Alpha, fade}}}), "Clear"}};
  effects.missNoteEffect = miss;
}

// Needs the platform, its gameplay camera and a skin table with at least one record to be set
// already.
void BuildLanes(SceneObject& root, Gameplay& gameplay, TR_SkinManager& skins, float hitReach) {
  const SkinArrowConfig& skin = skins.m_skinArrowDataConfig->records.front();
  PlatformController& spawner = *gameplay.platform;

  auto& controller = root.AddChild("Receptors").Add<TR_ArrowController>();
  controller.arrowCamera = spawner.gameplayCamera;
  for (size_t i = 0; i < kLanes.size(); ++i)
    controller.arrows[i] = BuildReceptor(controller.Object(), kLanes[i], skin);
  // Names the receptors by position, so the order of kLanes decides which one becomes left, down,
  // up or right for every holder below.
  const auto& [left, down, up, right] = controller.arrows;
  gameplay.arrowController = controller;
  // Each of these lines hands one receptor to the gameplay and the skin manager as an arrow, and
  // to the spawner as an object.
  spawner.leftArrow = (gameplay.arrowLeft = skins.m_leftArrow = left)->Object();
  spawner.downArrow = (gameplay.arrowDown = skins.m_downArrow = down)->Object();
  spawner.upArrow = (gameplay.arrowUp = skins.m_upArrow = up)->Object();
  spawner.rightArrow = (gameplay.arrowRight = skins.m_rightArrow = right)->Object();

  // The line lies 0.05 beyond the reach, so that a falling note leaves the reach before it counts
  // as missed: a reach of 1.2 puts the line at -1.25.
  gameplay.deadLine = Place(root, "Miss line", {0, -hitReach - 0.05f, 0}).Add<TR_DeadLine>();
  // Runs from -6 to 1 in depth, which takes in the notes' two depths of -5 and 0 but not the touch
  // targets at -8.
  AddTrigger(gameplay.deadLine->Object(), {0, 0, -2.5f}, {kFar, 0.01f, 7});

  auto& pool = root.AddChild("Notes").Add<ObjectPool>();
  // The pool and the spawner share one template, so pooled notes are built just as the spawner's
  // are.
  pool.source = spawner.ballTemplate = NoteTemplate(skin);
  pool.size = kPooledNotes;
}

/// An anchor on a layer of its own, and a camera that draws it into a texture.
void BuildPreview(SceneObject& root, Layer layer, float centerHeight, Ref<SceneObject>& anchor,
                  Ref<Camera>& camera) {
  // The anchor and the camera are the caller's own fields, filled in here.
  anchor = root.AddChild("Preview");
  anchor->SetLayer(layer);
  // A half height of 5 shows from -1 to 9 around a centre of 4, and from -5 to 5 around 0.
  camera = AddCamera(root, "Preview camera", layer, {0, centerHeight, -10}, 5);
  camera->targetTexture = std::make_shared<RenderTexture>(512, 512);
  camera->clearColor = kClear;
  // Off until a screen wants the preview, so that its texture costs no drawing before then.
  camera->Object().SetActive(false);
}

void BuildLatencyProbe(SceneObject& root) {
  constexpr int kRate = 48000;
  auto& source = root.Add<AudioSource>();
  // A quarter of a second, 12000 samples in one channel, all at the level 1000. A flat level has
  // no tone, and the source is muted as well.
  source.SetClip(std::make_shared<AudioClip>(std::vector<int16_t>(kRate / 4, 1000), 1, kRate));
  source.SetMuted(true);
  root.Add<AutoDetectLatency>();
}

}  // namespace

// Call it once for a scene, as each call adds a full set of roots and managers.
void BuildStage(Scene& scene, const GamePlayConstant& constants) {
  auto& levels = scene.AddRoot("LevelManager").Add<LevelManager>();
  levels.characterConfig = MakeCharacterTable();
  levels.backgroundConfig = MakeBackgroundTable();
  levels.everyoneSingsItLevelIconConfig = std::make_shared<EveryoneSingsItLevelIconCollection>();
  levels.characterCatalogue = levels.Object().Add<CharacterCatalogue>();
  levels.characterCatalogue->baseUrl = Settings::String("characters.baseUrl", "characters");

  auto& effects = scene.AddRoot("Effects").Add<TR_EffectController>();
  SceneObject& scenery = scene.AddRoot("Scenery");
  BuildScenery(scenery, levels, effects);

  auto& skins = scene.AddRoot("Skins").Add<TR_SkinManager>();
  // Must come before BuildLanes, which takes its skin from this table.
  skins.m_skinArrowDataConfig = MakeArrowSkinTable();
  BuildPreview(skins.Object(), kPlayerPreviewLayer, 4, skins.m_BFSkin, levels.m_skinBFCam);
  BuildPreview(skins.Object(), kMiddlePreviewLayer, 0, skins.m_GFSkin, levels.m_skinGFCam);
  BuildPreview(skins.Object(), kEnemyPreviewLayer, 4, skins.m_Enemy, levels.m_enemyCam);

  SceneObject& play = scene.AddRoot("Gameplay");
  play.SetLayer(kPlayLayer);
  auto& gameplay = play.Add<Gameplay>();
  auto& spawner = play.Add<PlatformController>();
  gameplay.platform = spawner;
  // Gameplay and the spawner share one player, and below gameplay and the level manager share one
  // generator, so that they all work on the same song.
  gameplay.player = spawner.player = play.Add<Player>();
  gameplay.levelGenerator = levels.levelGenerator = play.Add<LevelGenerator>();
  gameplay.levelGenerator->platform = spawner;
  spawner.effectController = effects;
  // Set before the lanes, whose touch controller copies this reference, and before the dressing,
  // which takes the camera's place and size at that moment as its resting view.
  spawner.gameplayCamera = levels.m_gameplayCam =
      AddCamera(play, "Gameplay camera", kPlayLayer, kViewCenter, kViewSize);
  // The miss line's place follows from the game's own constant, so a change to BAD_OFFSET moves it
  // too.
  BuildLanes(play, gameplay, skins, constants.BAD_OFFSET);
  BuildLaneEffects(play, effects);
  BuildStageDressing(scenery, play, *spawner.gameplayCamera);

  scene.AddRoot("Battle").Add<TR_PvPManager>();
  scene.AddRoot("Animation").Add<TR_VsyncAnim>();
  BuildLatencyProbe(scene.AddRoot("Latency"));
}

}  // namespace lumo
