// The connectivity monitor's targets and timings.
#pragma once

namespace lumo {

class InternetConnectionHandler;
class SceneObject;

/// `object` must not be active yet: the monitor pings as soon as it is.
InternetConnectionHandler& AddConnectivityMonitor(SceneObject& object);

}  // namespace lumo
