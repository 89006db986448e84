/*
 * Walks depth first from the screen's list, then from the requested textures, through the textures
 * that the lists sample. Batch gathers one node for each texture; Visit batches a node's list and
 * calls VisitSampled, which calls Visit again for what that list uses.
 */
#include "engine/render/render_texture_schedule.h"

#include "engine/render/camera.h"

namespace lumo {

void RenderTextureSchedule::Batch(const DrawList& screen) {
  m_nodes.clear();
  for (Camera* camera : Camera::All()) {
    // Taken before the texture is looked at, so a camera that draws to no texture does not keep
    // its request.
    const bool asked = camera->TakeDrawRequest();
    const RenderTexturePtr& texture = camera->targetTexture;
    if (!texture) continue;
    // Cameras that share a texture share its node, and a request from one of them is enough.
    auto node = std::ranges::find(m_nodes, texture, &Node::texture);
    if (node == m_nodes.end()) node = m_nodes.insert(node, {texture});
    node->asked |= asked;
  }

  m_used = 0;
  m_order.clear();
  VisitSampled(screen);
  for (Node& node : m_nodes) {
    if (node.asked) Visit(node);
  }
  // Textures no longer drawn are let go.
  for (size_t i = m_used; i < m_targets.size(); ++i) m_targets[i].texture.reset();
}

void RenderTextureSchedule::VisitSampled(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    if (!batch.texture || !batch.texture->IsRenderTarget()) continue;
    if (batch.indexCount == 0 || batch.clip.IsEmpty()) continue;
    const auto node = std::ranges::find(m_nodes, batch.texture.get(), [](const Node& node) {
      return static_cast<const Texture*>(node.texture.get());
    });
    if (node != m_nodes.end()) Visit(*node);
  }
}

void RenderTextureSchedule::Visit(Node& node) {
  // An open node samples, through the lists being walked, the texture that reached it here: that
  // texture sees its picture of the frame before.
  if (node.mark != Mark::Unseen) return;
  node.mark = Mark::Open;
  if (m_used == m_targets.size()) m_targets.emplace_back();
  Target& target = m_targets[m_used++];
  target.texture = node.texture;
  target.list.Reset(node.texture->GetSize());
  Camera::DrawAll(target.list, node.texture.get());
  // Comes before the walk, which passes over batches left without indices and so does not draw
  // textures for them.
  target.list.DropHidden();
  VisitSampled(target.list);
  node.mark = Mark::Done;
  // Added after the walk returns, so what this texture samples is already in the order.
  m_order.push_back(&target);
}

}  // namespace lumo
