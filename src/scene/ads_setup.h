// The ads manager, its two mobile-ads managers, the cross-promotion bridge, and the house ads
// that the local networks show.
#pragma once

namespace lumo {

class InternetConnectionHandler;
class Scene;

/// The banner follows what `monitor` reports.
void AddAds(Scene& scene, InternetConnectionHandler& monitor);

}  // namespace lumo
