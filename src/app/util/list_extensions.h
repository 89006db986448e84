// Operations on lists.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace lumo::IListExtensions {

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::ranges::find(list, item) != list.end();
}

/// Appends `item` unless the list holds it.
template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (!Contains(list, item)) list.push_back(item);
}

template <class T>
void Shuffle(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

/// `newIndex` is an index of the list without the item; beyond its end, the item goes last.
template <class T>
void Move(std::vector<T>& list, size_t oldIndex, size_t newIndex) {
  T item = std::move(list.at(oldIndex));
  list.erase(list.begin() + oldIndex);
  list.insert(list.begin() + std::min(newIndex, list.size()), std::move(item));
}

}  // namespace lumo::IListExtensions
