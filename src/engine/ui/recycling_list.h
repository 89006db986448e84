// A vertical list of any length that has objects only for the rows in view.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/template.h"
#include "engine/ui/scroll_view.h"

namespace lumo::ui {

/// A row is as wide as the content and as high as its own rectangle. One that leaves the view is
/// deactivated, never destroyed, and is handed out again for a row of the same template.
class RecyclingList final : public ScrollView {
 public:
  /// Takes a row from NewRow and fills it, or gives null. It may call SetCount.
  using RowProvider = std::function<SceneObject*(RecyclingList& list, int index)>;

  std::vector<Template> rowTemplates;
  /// Room after the last row.
  float endPadding = 0;

  /// The rows in view exist when this returns.
  void Init(int count, RowProvider provider);
  bool IsInitialized() const { return static_cast<bool>(m_provider); }
  int Count() const { return m_count; }
  /// Rows that stay in view are not asked for again.
  void SetCount(int count, bool resetPosition);
  /// Asks again for every row in view. Each keeps its object if it keeps its template.
  void RefreshShownRows();

  /// For the provider: an active row. Throws if there is no template of that name.
  SceneObject& NewRow(std::string_view templateName);
  /// Null if that row is not in view.
  SceneObject* ShownRow(int index) const;

  void OnLateFrame() override;

 private:
  double Top(int index) const;
  int IndexAt(double depth) const;
  void RecordHeight(int index, float height);
  void FitContent();

  void UpdateRows();
  void ShowRowsInView(bool refresh);
  void Provide(int index);
  void Release(Ref<SceneObject> row);
  void ArrangeRows();

  RowProvider m_provider;
  int m_count = 0;
  /// Of the rows reached so far, and of the one after. The rest are taken to be like the last.
  std::vector<double> m_tops{0};
  float m_likelyHeight = 100;
  std::map<int, Ref<SceneObject>> m_shown;
  std::map<std::string, std::vector<Ref<SceneObject>>, std::less<>> m_spare;
  bool m_updating = false;
  bool m_refreshWanted = false;
  bool m_rowsChanged = false;
};

}  // namespace lumo::ui
