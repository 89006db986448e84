// The connectivity monitor's targets and timings.
#pragma once

namespace lumo {

class SceneObject;

/// `object` must not be active yet: the monitor pings as soon as it is.
void AddConnectivityMonitor(SceneObject& object);

}  // namespace lumo
