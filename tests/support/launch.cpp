/*
 * Starts the game scene on a headless host over the caller's data folder, so that launches in turn
 * can share what is stored there. The record and the ad setting go in between making the host and
 * loading the scene, which therefore starts with both.
 */
#include "support/launch.h"

#include <gtest/gtest.h>

#include "app/t_system.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "scene/game_scene.h"

namespace lumo {

Launch::Launch(const TempDir& folder, std::optional<std::string> record)
    : m_host({.dataDir = folder / "data"}) {
  if (record) Preferences::SetString(kRecordKey, *record);
  // No ad comes between these launches and what they check.
  Settings::Override("ads.fill", false);
  m_host.Load(BuildGameScene);
}

// This body runs before m_host is destroyed, so it counts the faults up to that point.
Launch::~Launch() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

LumoUserData& Launch::Record() { return *TSystem::instance()->lumoUserData; }

std::string Launch::Stored() { return Preferences::GetString(kRecordKey); }

void Launch::Step(int frames) {
  for (int i = 0; i < frames; ++i) m_host.Frame(1.0 / 60);
}

void Launch::Quit() { EXPECT_TRUE(m_host.Quit()); }

}  // namespace lumo
