/*
 * Reads the events file back as JSON, one document to a line, and filters it by sink; the names
 * are taken from that same filtered read.
 */
#include "support/analytics_events.h"

#include <fstream>

#include "services/event_file.h"

namespace lumo {

std::vector<Json> SinkLines(const std::filesystem::path& file, const std::string& sink) {
  // Without this, events still queued for writing would be missing from the result.
  EventFile::Flush();
  std::vector<Json> lines;
  // A file that does not open gives no lines, so an absent file reads as no events.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    Json parsed = Json::Parse(line);
    if (sink.empty() || parsed["sink"].AsString() == sink) lines.push_back(std::move(parsed));
  }
  return lines;
}

std::vector<std::string> SinkNames(const std::filesystem::path& file, const std::string& sink) {
  std::vector<std::string> names;
  for (const Json& line : SinkLines(file, sink)) names.push_back(line["name"].AsString());
  return names;
}

}  // namespace lumo
