// Which of the cameras' render textures a frame draws, and in what order.
#pragma once

#include <deque>
#include <vector>

#include "engine/render/draw_list.h"

namespace lumo {

/// A render texture is drawn on a frame where the screen or another texture drawn samples it, or
/// after Camera::RequestDraw, and after every texture that it samples. In a loop of textures that
/// sample one another, the texture reached first from the screen (then from the requests, in camera
/// order) is drawn last, and the one that samples it back sees its picture of the frame before.
class RenderTextureSchedule {
 public:
  /// A texture that this frame draws, and its list.
  struct Target {
    RenderTexturePtr texture;
    DrawList list;
  };

  /// Batches the textures that this frame draws, given the screen's complete list, and takes every
  /// camera's draw request.
  void Batch(const DrawList& screen);
  /// In the order that they are drawn.
  const std::vector<const Target*>& InOrder() const { return m_order; }

 private:
  enum class Mark { Unseen, Open, Done };
  struct Node {
    RenderTexturePtr texture;
    bool asked = false;
    Mark mark = Mark::Unseen;
  };

  /// Visits the textures that the list shades with, in the order of its batches.
  void VisitSampled(const DrawList& list);
  /// Batches the node's texture, then the textures it samples, and puts it after them.
  void Visit(Node& node);

  std::vector<Node> m_nodes;
  // Lists keep their memory from frame to frame; a deque keeps them in place as it grows.
  std::deque<Target> m_targets;
  size_t m_used = 0;
  std::vector<const Target*> m_order;
};

}  // namespace lumo
