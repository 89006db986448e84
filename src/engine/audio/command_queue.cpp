#include "engine/audio/command_queue.h"

namespace lumo {

CommandQueue::CommandQueue() : m_nodes(1), m_lastRun(&m_nodes.front()) {}

void CommandQueue::Post(std::function<void()> command) {
  Node& last = m_nodes.back();
  Node& added = m_nodes.emplace_back();
  added.command = std::move(command);
  last.next = &added;
}

void CommandQueue::Collect() {
  // The audio thread still follows the link of the last node it ran, so that one stays, emptied.
  Node* lastRun = m_lastRun;
  while (&m_nodes.front() != lastRun) m_nodes.pop_front();
  lastRun->command = nullptr;
}

void CommandQueue::RunPending() {
  while (Node* node = m_lastRun.load()->next) {
    node->command();
    m_lastRun = node;
  }
}

}  // namespace lumo
