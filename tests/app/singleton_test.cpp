/*
 * Checks which instance the singleton forms hand out and how long a surplus one lives. The two
 * component forms give nothing until one is added, keep the first as the instance and let a second
 * live until the frame ends. The global form creates its own object on first request and returns
 * that same one afterwards.
 */
#include "app/singleton.h"

#include <gtest/gtest.h>

#include "app/singleton_mono.h"
#include "support/bare_scene.h"

namespace lumo {
namespace {

struct StudioManager : SingletonMono<StudioManager> {};
struct FrameworkBase : framework::SingletonMono<FrameworkBase> {};
struct GlobalManager : Singleton<GlobalManager> {};

TEST(SingletonFamilies, TheFirstRegistersAndADuplicateGoesAtTheEndOfTheFrame) {
  BareScene scene;
  EXPECT_FALSE(StudioManager::Instance());
  EXPECT_FALSE(FrameworkBase::instance());
  EXPECT_FALSE(StudioManager::Instance());  // Asking never creates one.

  StudioManager& first = scene.Add<StudioManager>();
  // Held as a Ref because the duplicate is destroyed by the frame below; a plain reference would
  // dangle, while the Ref turns false.
  const Ref<StudioManager> second = scene.Add<StudioManager>();
  FrameworkBase& framework = scene.Add<FrameworkBase>();
  const Ref<FrameworkBase> copy = scene.Add<FrameworkBase>();
  EXPECT_EQ(StudioManager::Instance().Get(), &first);
  EXPECT_EQ(FrameworkBase::instance().Get(), &framework);
  EXPECT_TRUE(first.Object().IsKeptAcrossLoads());
  EXPECT_TRUE(second);
  scene.Frame();
  EXPECT_FALSE(second);
  EXPECT_FALSE(copy);

  // A manager on a child is registered but not kept.
  first.Object().Destroy();
  // The frame lets the destroyed first instance go, so the child added next is not taken for a
  // duplicate.
  scene.Frame();
  SceneObject& parent = Scene::Current().AddRoot("Parent");
  StudioManager& child = parent.AddChild("Child").Add<StudioManager>();
  EXPECT_EQ(StudioManager::Instance().Get(), &child);
  EXPECT_FALSE(child.Object().IsKeptAcrossLoads());
}

TEST(SingletonFamilies, TheGlobalFormMakesOneObjectNamedByItsType) {
  BareScene scene;
  const Ref<GlobalManager> made = GlobalManager::Instance();
  ASSERT_TRUE(made);
  EXPECT_EQ(GlobalManager::Instance(), made);
  EXPECT_EQ(made->Object().Name().front(), '[');
  // Only the end of the name is compared, which leaves open what precedes the type's name within
  // the brackets.
  EXPECT_NE(made->Object().Name().find("GlobalManager]"), std::string::npos);
  EXPECT_TRUE(made->Object().IsKeptAcrossLoads());
  EXPECT_EQ(Scene::Current().FindAll<GlobalManager>().size(), 1u);
}

}  // namespace
}  // namespace lumo
