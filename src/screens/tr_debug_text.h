// A text overlay that developer tools write to. It stands aside as soon as it is enabled, and
// shows nothing in a build that players get.
#pragma once

#include <string>

#include "analytics/tr_loading_time_tracker.h"
#include "app/singleton_mono.h"

namespace lumo {

namespace ui {
class Text;
}

class TR_DebugText : public SingletonMono<TR_DebugText>, public DebugTextTarget {
 public:
  Ref<ui::Text> m_textDisplay;

  unsigned CurrentWipeFlag() const { return m_wipeFlag; }
  uint32_t WipeFlag() const override { return m_wipeFlag; }

  void OnEnable() override;
  void OnDestroy() override;
  /// Kept for the tools that call it; the overlay shows nothing.
  void SetDebugText(const std::string&) override {}

 private:
  unsigned m_wipeFlag = 0, m_lastWipedFlag = 0;
};

}  // namespace lumo
