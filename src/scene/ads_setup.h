// The ads manager, its two mobile-ads managers, the cross-promotion bridge, and the house ads
// that the local networks show.
#pragma once

namespace lumo {

class Scene;

void AddAds(Scene& scene);

}  // namespace lumo
