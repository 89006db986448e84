// A look that renderers share: a blend, and colours and numbers by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/blend.h"

namespace lumo {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kTintColor = "_TintColor";

  Blend blend = Blend::Alpha;

  /// With one colour property.
  static MaterialPtr Create(Blend blend = Blend::Alpha, Color color = kWhite,
                            std::string_view property = kColor);
  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

  bool HasProperty(std::string_view name) const;
  /// White when there is no such property.
  Color GetColor(std::string_view name = kColor) const;
  void SetColor(std::string_view name, Color color);
  /// 0 when there is no such property.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

  /// What a renderer's colour is multiplied by: "_Color" times "_TintColor".
  Color Tint() const { return m_tint; }

 private:
  std::map<std::string, Color, std::less<>> m_colors;
  std::map<std::string, float, std::less<>> m_floats;
  Color m_tint = kWhite;
};

}  // namespace lumo
