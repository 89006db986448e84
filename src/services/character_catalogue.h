// The remote catalogue of characters: a key names a ZIP bundle under the base URL.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace lumo {

class ZipArchive;

/// A bundle is fetched once: it stays in memory, and one from the web is kept in the data folder.
/// Loads of a key that is already on its way wait for that fetch.
class CharacterCatalogue : public Component {
 public:
  using Bundle = std::shared_ptr<const ZipArchive>;
  using Callback = std::function<void(Bundle)>;

  /// A web URL, or a folder under the streaming folder.
  std::string baseUrl;

  /// Answers once, with null if the bundle cannot be had.
  void Load(const std::string& key, Callback onDone);
  /// Drops a bundle that has proved unusable, so that the next Load fetches it again.
  void Forget(const std::string& key);

 private:
  Routine Fetch(std::string key);

  std::map<std::string, Bundle> m_bundles;
  std::map<std::string, std::vector<Callback>> m_waiting;
};

}  // namespace lumo
