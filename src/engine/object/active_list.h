// The enabled components of one kind, in the order they were enabled.
#pragma once

#include <cstddef>
#include <vector>

namespace lumo {

/// Members may join and leave during a walk; those that join wait for the next.
template <class T>
class ActiveList {
 public:
  /// A member's place in the list, which it keeps as a field.
  using Place = std::ptrdiff_t;
  static constexpr Place kNowhere = -1;

  void Add(T& member, Place& place) {
    if (place != kNowhere) return;
    if (m_holes > m_entries.size() / 2) Compact();
    place = std::ssize(m_entries);
    m_entries.push_back({&member, &place});
  }
  void Remove(Place& place) {
    if (place == kNowhere) return;
    m_entries[place] = {};
    place = kNowhere;
    ++m_holes;
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    Compact();
    const Walk walk(m_walks);
    for (size_t i = 0, count = m_entries.size(); i < count; ++i) {
      if (T* member = m_entries[i].member) visit(*member);
    }
  }

 private:
  struct Entry {
    T* member = nullptr;
    Place* place = nullptr;
  };
  struct Walk {
    explicit Walk(int& walks) : count(++walks) {}
    ~Walk() { --count; }
    int& count;
  };

  void Compact() {
    if (m_holes == 0 || m_walks > 0) return;
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.member; });
    for (Place i = 0; i < std::ssize(m_entries); ++i) *m_entries[i].place = i;
    m_holes = 0;
  }

  std::vector<Entry> m_entries;
  size_t m_holes = 0;
  int m_walks = 0;
};

}  // namespace lumo
