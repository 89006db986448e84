/*
 * Keeps objects only for the rows near the view and reuses those that leave it. UpdateRows is the
 * one way in: it works out the range of rows from the scroll offset, releases what lies outside,
 * asks the provider for what is missing and then places the rows. The tops of rows are learned as
 * they are provided, and those further down are guessed from the last height seen. Nothing is
 * shown before Init has set a provider.
 */
#include "engine/ui/recycling_list.h"

#include <stdexcept>

#include "engine/object/scene_object.h"

namespace lumo::ui {
namespace {

/// Rows are kept this far outside the view, as their badges and glows reach past their rectangles.
constexpr float kMargin = 40;

}  // namespace

void RecyclingList::Init(int count, RowProvider provider) {
  m_provider = std::move(provider);
  m_refreshWanted = true;
  SetCount(count, true);
}

void RecyclingList::SetCount(int count, bool resetPosition) {
  m_count = std::max(count, 0);
  // One top more than there are rows, the extra being the bottom of the last: 3 rows keep at most
  // 4 tops. The first always stays, so back() is valid.
  if (std::ssize(m_tops) > m_count + 1) m_tops.resize(m_count + 1);
  FitContent();
  // Needs the new content size from FitContent. A list that became too short for its offset goes
  // to its bottom.
  if (resetPosition || Offset().y > MaxOffset().y) {
    SetNormalizedPosition(kVertical, resetPosition ? 1 : 0);
  }
  UpdateRows();
}

void RecyclingList::RefreshShownRows() {
  m_refreshWanted = true;
  UpdateRows();
}

SceneObject& RecyclingList::NewRow(std::string_view templateName) {
  auto& spare = m_spare[std::string(templateName)];
  while (!spare.empty()) {
    SceneObject* row = spare.back().Get();
    spare.pop_back();
    if (!row) continue;
    row->SetActive(true);
    return *row;
  }
  const auto found = std::ranges::find(rowTemplates, templateName, &Template::Name);
  if (found == rowTemplates.end()) {
    throw std::invalid_argument("No row template is named " + std::string(templateName));
  }
  // Made inactive, so that its rectangle is already set when it is switched on.
  SceneObject& row = found->InstantiateInactive(&content->Object());
  RectTransform& rect = RectTransform::Of(row);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, rect.SizeDelta().y});
  row.SetActive(true);
  return row;
}

SceneObject* RecyclingList::ShownRow(int index) const {
  const auto found = m_shown.find(index);
  return found == m_shown.end() ? nullptr : found->second.Get();
}

void RecyclingList::OnLateFrame() {
  ScrollView::OnLateFrame();
  UpdateRows();
}

// With tops {0, 80, 200} and a likely height of 120, row 4 starts at 200 + 120 * 2 = 440.
double RecyclingList::Top(int index) const {
  const int last = std::ssize(m_tops) - 1;
  return index <= last ? m_tops[index] : m_tops.back() + double{m_likelyHeight} * (index - last);
}

// The inverse of Top. With the same tops, depth 100 gives row 1, and depth 350 gives 2 + 150 /
// 120, row 3. Depths above the list give row 0.
int RecyclingList::IndexAt(double depth) const {
  const auto after = std::ranges::upper_bound(m_tops, depth);
  int index = std::max<int>(after - m_tops.begin() - 1, 0);
  if (after == m_tops.end()) index += static_cast<int>((depth - m_tops.back()) / m_likelyHeight);
  return std::min(index, m_count);
}

// Rows that were jumped over get the likely height until they are provided themselves.
void RecyclingList::RecordHeight(int index, float height) {
  while (std::ssize(m_tops) <= index + 1) m_tops.push_back(m_tops.back() + m_likelyHeight);
  // At least 1, as IndexAt divides by it.
  if (std::ssize(m_tops) == index + 2) m_likelyHeight = std::max(height, 1.0f);
  const double error = height - (m_tops[index + 1] - m_tops[index]);
  if (std::abs(error) < 0.01) return;
  // Shifts all that follows, so later rows keep their heights: {0, 100, 200} becomes {0, 130, 230}
  // when row 0 turns out 130 high.
  for (size_t later = index + 1; later < m_tops.size(); ++later) m_tops[later] += error;
}

void RecyclingList::FitContent() {
  content->SetSize(kVertical, static_cast<float>(Top(m_count)) + endPadding);
}

// A nested call returns at once and leaves its flags for the pass under way. The provider is
// tested first, or m_updating would stay set without one.
void RecyclingList::UpdateRows() {
  // A row may change the list while it is being provided; the pass under way then starts over.
  if (!m_provider || std::exchange(m_updating, true)) return;
  ShowRowsInView(std::exchange(m_refreshWanted, false));
  // The flag was cleared before the first pass, so it is set here only if a row asked for a
  // refresh meanwhile. A request made during this second pass waits for the next call.
  if (std::exchange(m_refreshWanted, false)) ShowRowsInView(true);
  if (std::exchange(m_rowsChanged, false)) ArrangeRows();
  m_updating = false;
}

void RecyclingList::ShowRowsInView(bool refresh) {
  const float top = std::clamp(Offset().y, 0.0f, MaxOffset().y);
  // While the content is pulled past its end, the range still starts from the resting offset, so
  // the rows it springs back to are present.
  const double bottom = Viewport().height + std::max(top, Offset().y) + kMargin;
  const int first = IndexAt(top - kMargin);
  const auto releaseOutOfView = [&] {
    std::erase_if(m_shown, [&](const auto& shown) {
      const bool out = shown.first < first || shown.first >= m_count || Top(shown.first) >= bottom;
      if (out) Release(shown.second);
      return out;
    });
  };
  // Before providing, so that the released rows can be reused at once.
  releaseOutOfView();
  for (int index = first; index < m_count && Top(index) < bottom; ++index) {
    // An index whose provider gave null is also in the map, and is not asked for again until a
    // refresh.
    if (refresh || !m_shown.contains(index)) Provide(index);
  }
  // Measured heights or a smaller count may have pushed rows out since the first call.
  if (m_rowsChanged) releaseOutOfView();
}

void RecyclingList::Provide(int index) {
  // Released first, so that NewRow finds this very object at the back of its spares if the
  // template is the same.
  Release(std::exchange(m_shown[index], nullptr));
  Ref<SceneObject> row;
  Faults::Guard("a row provider", [&] { row = m_provider(*this, index); });
  m_shown[index] = row;
  // The provider may have lowered the count, and recording such a row would grow m_tops past it.
  if (row && index < m_count) RecordHeight(index, RectTransform::Of(*row).Size().y);
}

void RecyclingList::Release(Ref<SceneObject> row) {
  m_rowsChanged = true;
  if (row && row->Source()) m_spare[row->Source()->Name()].push_back(row);
}

void RecyclingList::ArrangeRows() {
  // Only now, so that a row which is released and taken again is never switched off.
  for (const auto& [name, rows] : m_spare) {
    for (const Ref<SceneObject>& row : rows) {
      if (row) row->SetActive(false);
    }
  }
  size_t order = 0;
  for (const auto& [index, row] : m_shown) {
    if (!row) continue;
    RectTransform::Of(*row).SetAnchoredPosition({0, -static_cast<float>(Top(index))});
    // Reused rows come in any order, while the map is sorted by index.
    row->SetSiblingIndex(order++);
  }
  FitContent();
}

}  // namespace lumo::ui
