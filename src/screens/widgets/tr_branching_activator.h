// Shows one group of objects out of several, chosen by an integer key.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/object/component.h"

namespace lumo {

class TR_BranchingActivator : public Component {
 public:
  using Branch = std::vector<Ref<SceneObject>>;

  struct Pair {
    int key = 0;
    Branch value;
  };

  class ActivationBranchConfig {
   public:
    std::vector<Pair> pairs;

    const std::vector<Pair>& GetAsList() const { return pairs; }
    const std::map<int, Branch>& GetDictionary();
    /// Once: later changes to the pairs do not reach it.
    void BuildDictionary();

   private:
    std::optional<std::map<int, Branch>> dict;
  };

  ActivationBranchConfig m_config;
  int m_defaultKey = 0;
  bool m_useDefaultKey = false;
  bool m_resetOnAwake = false;
  bool m_resetOnEnable = false;
  bool m_deactivateAllOnDisable = false;
  float m_duplicatedActivationInterval = 0;

  int CurrentBranch() const { return m_currentBranch; }
  /// Asking for the current branch does nothing, even if its objects have been hidden since.
  void SetActive(int branch, bool disableOthers);
  void UI_SetActivate(int branch) { SetActive(branch, true); }
  // These two leave the current branch as it is.
  void ResetToDefaultBranch();
  void DeactivateAll();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Activate(int key);

  int m_currentBranch = 0;
  float m_lastSwitchTime = 0;
};

}  // namespace lumo
