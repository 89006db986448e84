/*
 * Stores colours and numbers by name, and works out the combined tint when a colour changes, so
 * that reading it at each draw costs nothing.
 */
#include "engine/render/material.h"

namespace lumo {

MaterialPtr Material::Create(Blend blend, Color color, std::string_view property) {
  auto material = std::make_shared<Material>();
  material->blend = blend;
  material->SetColor(property, color);
  return material;
}

bool Material::HasProperty(std::string_view name) const {
  return m_colors.contains(name) || m_floats.contains(name);
}

Color Material::GetColor(std::string_view name) const {
  const auto found = m_colors.find(name);
  return found == m_colors.end() ? kWhite : found->second;
}

void Material::SetColor(std::string_view name, Color color) {
  m_colors[std::string(name)] = color;
  // `SetColor` is the only writer of the colours, so the tint cannot go stale. Whichever of the
  // two is unset reads as white and leaves the product unchanged.
  m_tint = GetColor(kColor) * GetColor(kTintColor);
}

float Material::GetFloat(std::string_view name) const {
  const auto found = m_floats.find(name);
  return found == m_floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }

}  // namespace lumo
