// Carries changes from the main thread to the audio thread, without either waiting for the other.
#pragma once

#include <atomic>
#include <deque>
#include <functional>

namespace lumo {

/// A command runs on the audio thread but is destroyed on the main one. So a command that swaps
/// what it captured with what the audio thread held hands the old value back to be freed.
class CommandQueue {
 public:
  CommandQueue();

  // Main thread.
  void Post(std::function<void()> command);
  /// Destroys the commands that have run.
  void Collect();

  /// Audio thread.
  void RunPending();

 private:
  struct Node {
    std::function<void()> command;
    std::atomic<Node*> next = nullptr;
  };

  std::deque<Node> m_nodes;
  std::atomic<Node*> m_lastRun;
};

}  // namespace lumo
