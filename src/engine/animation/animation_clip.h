// Curves that move the objects of a tree, as plain data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"

namespace lumo {

class SceneObject;

enum class Property {
  OffsetX,  // added to the local position, so that it works on laid-out rectangles too
  OffsetY,
  Rotation,  // degrees about z, added to the resting angle
  ScaleX,    // a factor of the resting scale
  ScaleY,
  Scale,   // both
  Alpha,   // of the object's first Fadeable
  Active,  // on from 0.5 up
};

struct AnimationClip {
  struct Track {
    /// From the object that plays the clip, as for SceneObject::Find.
    std::string path;
    Property property;
    Curve curve;
  };
  struct Event {
    float time;
    /// Is given the object that plays the clip.
    std::function<void(SceneObject&)> raise;
  };

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr MakeClip(AnimationClip clip) {
  return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace lumo
