#include "services/engine_analytics.h"

#include "services/event_file.h"

namespace lumo {

void EngineAnalytics::CustomEvent(std::string_view name, Json params) {
  EventFile::Append("engine", name, std::move(params));
}

}  // namespace lumo
