/*
 * Keeps the enabled renderers in one list per run, which they join and leave by a remembered
 * place.
 */
#include "engine/render/renderer.h"

#include "engine/core/run.h"

namespace lumo {

ActiveList<Renderer>& Renderer::Enabled() { return PerRun<ActiveList<Renderer>>(); }

void Renderer::OnEnable() { Enabled().Add(*this, m_place); }

void Renderer::OnDisable() { Enabled().Remove(m_place); }

}  // namespace lumo
