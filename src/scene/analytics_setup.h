// The analytics managers, their switches and the remote-configuration defaults.
#pragma once

namespace lumo {

class Scene;

void AddAnalytics(Scene& scene);

}  // namespace lumo
