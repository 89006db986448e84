/*
 * The first object seen under a name is recorded for the run; a later one with that name destroys
 * itself on creation.
 */
#include "app/global_data.h"

#include <map>

#include "engine/core/run.h"
#include "engine/object/scene_object.h"

namespace lumo {
namespace {

struct KeptObjects {
  std::map<std::string, Ref<SceneObject>> cache;
};

}  // namespace

void GlobalData::OnCreate() {
  if (!Object().Parent()) Object().KeepAcrossLoads();
  Ref<SceneObject>& kept = PerRun<KeptObjects>().cache[Object().Name()];
  if (kept && kept.Get() != &Object()) return Object().DestroyNow();
  kept = Object();
}

}  // namespace lumo
