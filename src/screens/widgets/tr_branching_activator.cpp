/*
 * Switches groups of objects on by key, from a map built once out of the configured pairs. A
 * request has to pass the checks on the current branch, the fallback key and the interval before
 * it becomes current, while the resets act on the objects directly.
 */
#include "screens/widgets/tr_branching_activator.h"

#include "engine/core/time.h"
#include "engine/object/scene_object.h"

namespace lumo {
namespace {

constexpr double kFixedStep = 0.02;

// Rounds the time down to a whole step, so 1.05 becomes 1.04.
float FixedTime() { return static_cast<float>(std::floor(Time::Now() / kFixedStep) * kFixedStep); }

void SetAllActive(const TR_BranchingActivator::Branch& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

auto TR_BranchingActivator::ActivationBranchConfig::GetDictionary()
    -> const std::map<int, Branch>& {
  BuildDictionary();
  return *dict;
}

void TR_BranchingActivator::ActivationBranchConfig::BuildDictionary() {
  if (dict) return;
  dict.emplace();
  // When two pairs share a key, emplace keeps the first.
  for (const Pair& pair : pairs) dict->emplace(pair.key, pair.value);
}

void TR_BranchingActivator::SetActive(int branch, bool disableOthers) {
  if (branch == m_currentBranch) return;
  const auto& branches = m_config.GetDictionary();
  if (m_useDefaultKey && !branches.contains(branch)) branch = m_defaultKey;
  if (!branches.contains(branch)) return;
  const bool tooSoon = FixedTime() - m_lastSwitchTime < m_duplicatedActivationInterval;
  // Only a request that fell back to the default key can still match the current branch here.
  // Within the interval it is dropped; later it switches the objects on again.
  if (branch == m_currentBranch && tooSoon) return;

  m_currentBranch = branch;
  m_lastSwitchTime = FixedTime();
  // Hiding comes first, so an object that belongs to both branches ends up active.
  if (disableOthers) DeactivateAll();
  Activate(branch);
}

void TR_BranchingActivator::ResetToDefaultBranch() {
  for (const Pair& pair : m_config.GetAsList()) SetAllActive(pair.value, false);
  Activate(m_defaultKey);
}

void TR_BranchingActivator::DeactivateAll() {
  for (const auto& [key, objects] : m_config.GetDictionary()) SetAllActive(objects, false);
}

void TR_BranchingActivator::OnCreate() {
  m_currentBranch = m_defaultKey;
  if (m_resetOnAwake) ResetToDefaultBranch();
}

void TR_BranchingActivator::OnEnable() {
  if (m_resetOnEnable) ResetToDefaultBranch();
}

void TR_BranchingActivator::OnDisable() {
  if (m_deactivateAllOnDisable) DeactivateAll();
}

void TR_BranchingActivator::Activate(int key) {
  const auto& branches = m_config.GetDictionary();
  if (const auto found = branches.find(key); found != branches.end()) {
    SetAllActive(found->second, true);
  }
}

}  // namespace lumo
