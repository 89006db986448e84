/*
 * Turns a JSON description of a character into a Template. Both public loaders pass through Load,
 * which parses the rig, checks the tree of parts, finds each image and reads the shared motion;
 * they differ only in where the images come from. The template keeps the finished Rig, and Build
 * makes the objects, renderers, animator and controller from it for each copy. Whatever can fail
 * on bad data is checked in Load, because Build runs later, outside its error handling.
 */
#include "gameplay/character_rig.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/io/assets.h"
#include "engine/io/zip.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/tr_character_controller.h"

namespace lumo::character_rig {
namespace {

constexpr float kBundleDensity = 2;
constexpr size_t kMaxParts = 64;

struct Part {
  std::string path, image;
  std::vector<float> at{0, 0};
  /// For a bundle's image; built-in art carries its own.
  std::vector<float> pivot{0.5f, 0.5f};
  float scale = 1;
  bool hidden = false;
  SpritePtr sprite;

  // Names the JSON keys. The sprite is not among them, as Load fills it from the image name.
  void Fields(auto& field) {
    field("path", path);
    field("image", image);
    field("at", at);
    field("pivot", pivot);
    field("scale", scale);
    field("hidden", hidden);
  }
  /// The parent's path, and the part's own name.
  std::pair<std::string, std::string> SplitPath() const {
    // "Body/Arm/Hand" gives "Body/Arm" and "Hand"; "Body" gives an empty parent, meaning the root
    // of the parts. A path that ends in a slash gives an empty name, which Load rejects.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
  }
};

struct Rig {
  bool isPlayer = false;
  std::string motion;
  std::vector<Part> parts;
  std::vector<Animator::State> states;

  void Fields(auto& field) {
    field("isPlayer", isPlayer);
    field("motion", motion);
    field("parts", parts);
  }
};

Vec2 ToPoint(const std::vector<float>& pair) {
  if (pair.size() != 2) throw JsonError("expected two numbers");
  return {pair[0], pair[1]};
}

Property ReadProperty(const std::string& name) {
  static const std::map<std::string_view, Property> kNames = {
      {"OffsetX", Property::OffsetX},   {"OffsetY", Property::OffsetY},
      {"Rotation", Property::Rotation}, {"ScaleX", Property::ScaleX},
      {"ScaleY", Property::ScaleY},     {"Scale", Property::Scale},
      {"Alpha", Property::Alpha},       {"Active", Property::Active}};
  const auto found = kNames.find(name);
  if (found == kNames.end()) throw JsonError("no property " + name);
  return found->second;
}

ClipPtr ReadClip(const Json& json, bool loop) {
  AnimationClip clip{json["length"].AsFloat(), loop};
  for (const Json& track : json["tracks"].AsArray()) {
    std::vector<Key> keys;
    for (const Json& key : track["keys"].AsArray()) {
      const Vec2 point = ToPoint(FromJson<std::vector<float>>(key));
      keys.push_back({point.x, point.y, Ease::InOutSine});
    }
    // Paths in a motion start at the rig's own parts, while the animator sits on the root, one
    // level above the "Parts" object that Build adds.
    clip.tracks.push_back({"Parts/" + track["path"].AsString(),
                           ReadProperty(track["property"].AsString()), Curve(keys)});
  }
  return MakeClip(std::move(clip));
}

std::vector<Animator::State> ReadMotion(const std::string& name) {
  const auto text = Assets::Text("characters/motions/" + name + ".json");
  if (!text) throw JsonError("no motion " + name);
  const Json motion = Json::Parse(*text);
  const std::string idle(TR_CharacterController::kIdleState);
  // Only the idle loops. Each pose is a single run that carries the idle's name as its third
  // value.
  std::vector<Animator::State> states{{idle, ReadClip(motion[idle], true)}};
  for (const char* pose : {"Left", "Down", "Up", "Right"}) {
    states.push_back({pose, ReadClip(motion[pose], false), idle});
  }
  return states;
}

void Build(SceneObject& root, const Rig& rig) {
  SceneObject& parts = root.AddChild("Parts");
  const float unit = 1 / SpriteRenderer::kDefaultPixelsPerUnit;
  // Parts are laid out in design pixels, and this one scale brings the whole tree to world units.
  // The negative x mirrors the player, so that a rig drawn facing right looks left.
  parts.GetTransform().SetLocalScale({rig.isPlayer ? -unit : unit, unit, 1});
  for (const Part& part : rig.parts) {
    const auto [parent, name] = part.SplitPath();
    // The parent is used without a check: Load has made sure that it was listed, and so built,
    // earlier.
    SceneObject& object = parts.Find(parent)->AddChild(name);
    object.GetTransform().SetLocalPosition({ToPoint(part.at), 0});
    object.GetTransform().SetLocalScale(part.scale);
    object.SetActive(!part.hidden);
    // A part without an image is a bare joint that only carries its children.
    if (!part.sprite) continue;
    auto& renderer = object.Add<SpriteRenderer>();
    renderer.sprite = part.sprite;
    // One pixel per local unit, because the scale on "Parts" already does the conversion.
    renderer.pixelsPerUnit = 1;
  }

  auto& animator = root.Add<Animator>();
  animator.states = rig.states;
  for (const Animator::State& state : rig.states) {
    const bool idle = state.name == TR_CharacterController::kIdleState;
    animator.triggers.push_back(
        {idle ? std::string(TR_CharacterController::TRIGGER_IDLE) : state.name, state.name});
  }
  auto& controller = root.Add<TR_CharacterController>();
  controller.m_Animator = animator;
  controller.isPlayer = rig.isPlayer;
}

Template Load(std::string_view name, std::string_view json,
              const std::function<SpritePtr(const Part&)>& findImage) try {
  // Shared, since the template's function outlives this call and every copy is built from the same
  // rig.
  const auto rig = std::make_shared<Rig>(FromJson<Rig>(Json::Parse(json)));
  if (rig->parts.empty() || rig->parts.size() > kMaxParts)
    throw JsonError("too few or too many parts");
  // The empty path stands for the root, so top-level parts pass the parent check. "Body" followed
  // by "Body/Head" is accepted; "Body/Head" listed first, or a second "Body", is refused.
  std::set<std::string> paths{""};
  for (Part& part : rig->parts) {
    const auto [parent, own] = part.SplitPath();
    if (own.empty() || !paths.contains(parent) || !paths.insert(part.path).second) {
      throw JsonError("misplaced part " + part.path);
    }
    // Called only for its exception, so that a malformed pair fails here and not in Build.
    ToPoint(part.at);
    if (!part.image.empty() && !(part.sprite = findImage(part)))
      throw JsonError("no image " + part.image);
  }
  rig->states = ReadMotion(rig->motion);
  return Template(std::string(name), [rig](SceneObject& root) { Build(root, *rig); });
} catch (const JsonError& error) {
  Log::Error("The character \"{}\" cannot be read: {}", name, error.what());
  return {};
}

}  // namespace

Template LoadBuiltIn(std::string_view name) {
  const auto json = Assets::Text(fmt::format("characters/{}.json", name));
  // A character that does not exist is no error, so nothing is logged; Load logs the damaged ones.
  if (!json) return {};
  return Load(name, *json,
              [](const Part& part) { return Sprites::Find("characters/" + part.image); });
}

Template LoadBundle(std::string_view name, const ZipArchive& bundle) {
  const std::string* json = bundle.Find("rig.json");
  // The lambda may hold the bundle by reference because Load calls it only before returning. A
  // malformed pivot throws inside Load and is reported there.
  return Load(name, json ? *json : "", [&](const Part& part) {
    const std::string* png = bundle.Find(part.image + ".png");
    return Sprite::FromTexture(png ? Texture::Decode(*png) : nullptr, {}, ToPoint(part.pivot),
                               kBundleDensity);
  });
}

}  // namespace lumo::character_rig
