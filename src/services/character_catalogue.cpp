/*
 * Gets character bundles from memory, a kept copy or the base URL, in that order. Load answers at
 * once or queues its callback, and one Fetch per key answers the whole queue. Failures are not
 * stored, so a later Load tries again.
 */
#include "services/character_catalogue.h"

#include "engine/core/log.h"
#include "engine/io/background.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/web_request.h"

namespace lumo {
namespace {

/// A key becomes part of a URL and of a file's name.
bool IsPlain(std::string_view key) {
  return !key.empty() && std::ranges::all_of(key, [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

std::filesystem::path CachedCopy(const std::string& key) {
  return Paths::Data() / "characters" / (key + ".zip");
}

}  // namespace

void CharacterCatalogue::Load(const std::string& key, Callback onDone) {
  if (const auto found = m_bundles.find(key); found != m_bundles.end())
    return onDone(found->second);
  // Checked before the key reaches a path or URL: "fox_2" passes, "../fox" is answered with null.
  if (!IsPlain(key)) return onDone(nullptr);
  std::vector<Callback>& waiting = m_waiting[key];
  waiting.push_back(std::move(onDone));
  if (waiting.size() == 1) StartRoutine(Fetch(key));
}

void CharacterCatalogue::Forget(const std::string& key) {
  if (m_bundles.erase(key)) files::Remove(CachedCopy(key));
}

// The key is taken by value because the routine goes on after the caller's string may be gone.
Routine CharacterCatalogue::Fetch(std::string key) {
  const bool onTheWeb = baseUrl.starts_with("http");
  const std::filesystem::path copy = CachedCopy(key);
  const std::string base = onTheWeb ? baseUrl : (Paths::Streaming() / baseUrl).string();
  Bundle bundle;
  // A kept copy that cannot be read is removed, and the web asked instead.
  for (bool cached = onTheWeb && files::Exists(copy);; cached = false) {
    const auto request = WebRequest::Get(cached ? copy.string() : base + "/" + key + ".zip",
                                         WebRequest::Content::Bundle);
    co_await WaitUntil([&] { return request->IsDone(); });
    if (request->Succeeded()) {
      bundle = m_bundles[key] = request->GetBundle();
      if (onTheWeb && !cached) {
        Background::Run(
            this, [copy, bytes = request->Bytes()] { files::Write(copy, bytes); }, [] {});
      }
      break;
    }
    // Only a kept copy that was really removed leads to another round, now with cached false, so
    // there are at most two requests.
    if (!cached || !files::Remove(copy)) {
      Log::Warning("The character bundle \"{}\" could not be loaded: {}", key, request->Error());
      break;
    }
  }
  // The queue is emptied before the callbacks run, so one that calls Load for this key again
  // cannot grow the vector being walked.
  const std::vector<Callback> waiting = std::move(m_waiting[key]);
  m_waiting.erase(key);
  for (const Callback& onDone : waiting) onDone(bundle);
}

}  // namespace lumo
