// Maps that are stored as lists of key and value pairs, in the order of insertion.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumo {

template <class Key>
class PairDictionary {
 public:
  struct Pair {
    Key key{};
    int value = 0;

    void Fields(auto& field) {
      field("key", key);
      field("value", value);
    }
  };

  std::vector<Pair> pairs;

  void Fields(auto& field) { field("pairs", pairs); }

  /// 0 when the key is absent.
  int ValueOf(const Key& key) const {
    BuildDictionary();
    const auto found = dict->find(key);
    return found == dict->end() ? 0 : found->second;
  }
  void Update(const Key& key, int value) {
    if (GetDictionary().insert_or_assign(key, value).second) Add({key, value});
    Set();
  }

  /// Where a stored key repeats, its first pair counts.
  void BuildDictionary() const {
    if (dict) return;
    dict.emplace();
    for (const Pair& pair : pairs) dict->emplace(pair.key, pair.value);
  }
  std::unordered_map<Key, int>& GetDictionary() {
    BuildDictionary();
    return *dict;
  }
  /// Copies the lookup's values back into the pairs.
  void Set() {
    BuildDictionary();
    for (Pair& pair : pairs) {
      if (const auto found = dict->find(pair.key); found != dict->end()) pair.value = found->second;
    }
  }
  /// Appends to the pairs only; the caller updates the lookup.
  void Add(Pair pair) { pairs.push_back(std::move(pair)); }
  std::vector<Pair>& GetAsList() { return pairs; }

 private:
  mutable std::optional<std::unordered_map<Key, int>> dict;
};

using IntDictionary = PairDictionary<int>;
using StringDictionary = PairDictionary<std::string>;

}  // namespace lumo
